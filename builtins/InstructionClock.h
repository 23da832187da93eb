#pragma once
// The instruction cycle clock: one module-wide frequency Fcy in MHz, set by
// the oscillator dialog when it applies its settings and read by every
// calculator through GetTcy. It is not part of the Repository, so it keeps
// its value across device reloads.

// Fcy in MHz; 1.0 until the first accepted SetFcy.
double GetFcy();

// Stores a new Fcy. A frequency of zero or below, or one that is not finite,
// would give the calculators an infinite or negative cycle time: it is
// refused with a warning ("Warning") and the old value stays. Returns whether
// the value was taken.
bool SetFcy(double megahertz);

// The instruction cycle time in microseconds: 1.0 / Fcy. Always finite and
// above zero.
double GetTcy();
