#pragma once
// The motor PWM dialog's setting controls that follow its four output
// pairs, in binding order: the time base, dead time, special event, pin
// state and fault mode pages. Kinds: C combo box, K check box, E edit, R
// read-only edit.

struct MotorPwmControl {
  const char* name;
  char kind;
};

inline constexpr MotorPwmControl kMotorPwmPageControls[] = {
    {"motorPwmTimeBaseMode", 'C'}, {"timebasePwmICPrescale", 'C'}, {"motorPwmDesiredPeriod", 'E'},
    {"motorPeriodError", 'R'}, {"motorCountUpDnDirection", 'C'}, {"idleMode", 'C'}, {"enableOnStartUp", 'K'},
    {"syncOverridesToPwmPeriod", 'K'}, {"pwmUpdateEnable", 'K'}, {"enableMotorPwmInterrupt", 'K'},
    {"motorPwmInterruptPriority", 'C'}, {"motorPwmInterruptPostscaler", 'C'}, {"deadTimeAPrescale", 'C'},
    {"desiredDeadTimeA", 'E'}, {"deadTimeAError", 'R'}, {"deadTimeBPrescale", 'C'}, {"desiredDeadTimeB", 'E'},
    {"deadTimeBError", 'R'}, {"specialEventTriggerPoint", 'E'}, {"motorPwmSpecialEventPostscaler", 'C'},
    {"motorPwmSpecialEventUpDn", 'C'}, {"motorPwmPortPinReset", 'C'}, {"motorPwmHiPinPolarity", 'C'},
    {"motorPwmLoPinPolarity", 'C'}, {"motorPwmFaultAMode", 'C'}, {"motorPwmFaultBMode", 'C'}};
