"""Building blocks for the bundled device descriptions.

The device data is written as Python tables (tools/dev_dsp.py and
tools/dev_8bit.py) and turned into the XML documents of the data folder by
tools/make_devices.py.  This module holds the small vocabulary those tables
use: registers with their bit fields, pins, interrupt entries and the
settings of a feature document with the claims of each value.

Conventions that the tables rely on:
- a register claim's value is an integer here and is written in base 2, the
  notation feature documents use ("101" is 5); "%index%" stays as it is;
- the option listed first in a list setting is the setting's default: the
  reader pairs options and values in opposite order and makes value index 0
  current, so the value elements are written in reverse;
- check-box settings have the values "enable" and "disable"; the default is
  "disable" unless the table says otherwise.
"""

from xml.sax.saxutils import quoteattr


# ---------------------------------------------------------------- XML text

class Element:
    """A minimal element tree that prints with stable attribute order."""

    def __init__(self, tag, attrs=None, children=None, comment=None):
        self.tag = tag
        self.attrs = list(attrs.items()) if isinstance(attrs, dict) else list(attrs or [])
        self.children = list(children or [])
        self.comment = comment

    def add(self, child):
        self.children.append(child)
        return child

    def write(self, out, depth=0):
        pad = "  " * depth
        if self.comment:
            out.append(f"{pad}<!-- {self.comment} -->")
        attrs = "".join(f" {k}={quoteattr(str(v))}" for k, v in self.attrs)
        if not self.children:
            out.append(f"{pad}<{self.tag}{attrs}/>")
            return
        out.append(f"{pad}<{self.tag}{attrs}>")
        for c in self.children:
            c.write(out, depth + 1)
        out.append(f"{pad}</{self.tag}>")


def document_text(root, header_comment=None):
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    if header_comment:
        out.append(f"<!-- {header_comment} -->")
    root.write(out)
    return "\n".join(out) + "\n"


# ------------------------------------------------------------ registers

class Field:
    def __init__(self, key, lo, hi=None, desc="", instance=None):
        self.key = key
        self.lo = lo
        self.hi = lo if hi is None else hi
        self.desc = desc
        self.instance = instance  # None: the reader names the field i1_<key>

    @property
    def mask(self):
        return ((1 << (self.hi - self.lo + 1)) - 1) << self.lo

    def full_name(self, default_instance=None):
        inst = self.instance if self.instance is not None else default_instance
        return ("i" + inst + "_" + self.key) if inst is not None else ("i1_" + self.key)


class Register:
    def __init__(self, name, addr, por=0, fields=(), instance=None, desc=""):
        self.name = name
        self.addr = addr
        self.por = por
        self.instance = instance  # written on every field that has none
        self.fields = list(fields)
        self.desc = desc

    def field_names(self):
        return [f.full_name(self.instance) for f in self.fields]


def F(key, lo, hi=None, desc="", instance=None):
    return Field(key, lo, hi, desc, instance)


def por_text(value):
    return format(value & 0xFFFF, "016b")


def register_element(reg, tag="register", extra=()):
    attrs = [("key", reg.name), ("addr", reg.addr)] + list(extra)
    attrs.append(("por", por_text(reg.por)))
    el = Element(tag, attrs)
    for f in reg.fields:
        inst = f.instance if f.instance is not None else reg.instance
        fa = [("key", f.key)]
        if inst is not None:
            fa.append(("instance", inst))
        fa += [("mask", str(f.mask)), ("desc", f.desc or f.key)]
        el.add(Element("bitField", fa))
    return el


# ------------------------------------------------------------ claims

class Claim:
    pass


class RegClaim(Claim):
    def __init__(self, field, value=None, instance=None, method=None, text=None):
        self.field = field
        self.value = value      # int, "%index%" text, or None
        self.instance = instance
        self.method = method
        self.text = text        # explicit value text (overrides value)

    def element(self):
        attrs = [("type", "register"), ("registerField", self.field)]
        if self.instance is not None:
            attrs.append(("instance", self.instance))
        if self.text is not None:
            attrs.append(("value", self.text))
        elif isinstance(self.value, int):
            attrs.append(("value", format(self.value, "b")))
        elif self.value is not None:
            attrs.append(("value", self.value))
        if self.method is not None:
            attrs.append(("method", self.method))
        return Element("claimResource", attrs)

    def value_for(self, v):
        if self.text is not None:
            return None
        if isinstance(self.value, int):
            return self.value
        if self.value == "%index%":
            return v
        if self.value is None and self.method and ("3Bit" in self.method or "4Bit" in self.method):
            return v
        return 0


class PinClaim(Claim):
    def __init__(self, pin, polarity, flag=None):
        self.pin = pin
        self.polarity = polarity  # "Input", "Output" or "I/O"
        self.flag = flag

    def element(self):
        attrs = [("type", "pin"), ("pin", self.pin), ("polarity", self.polarity)]
        if self.flag is not None:
            attrs.append(("flag", self.flag))
        return Element("claimResource", attrs)


class Extra(Claim):
    """A child of a value element that makes no claim (codeGen, toolTip...)."""

    def __init__(self, tag, attrs=None):
        self.tag = tag
        self.attrs = attrs or {}

    def element(self):
        return Element(self.tag, self.attrs)


def R(field, value=None, instance=None, method=None, text=None):
    return RegClaim(field, value, instance, method, text)


def Pin(pin, polarity="Input", flag=None):
    return PinClaim(pin, polarity, flag)


# ------------------------------------------------------------ settings

class Option:
    def __init__(self, name, text, claims=()):
        self.name = name
        self.text = text
        self.claims = list(claims)


def O(name, text, *claims):
    return Option(name, text, claims)


class Setting:
    """One "userControl" of a feature document."""

    def __init__(self, name, kind, caption="", options=(), claims=(), copies=None,
                 gen_range=None, gen_option=None, extras=(), leading=(), default_enable=False,
                 action_name=None):
        self.name = name
        self.kind = kind          # CB, CK, BoxCK, TB, general, applyButton
        self.caption = caption
        self.options = list(options)   # CB: Option list, first = default
        self.claims = list(claims)     # TB / general / generated CB: claims of the one value
        self.copies = copies           # userControl "range"
        self.gen_range = gen_range     # dialogConfig "range"
        self.gen_option = gen_option   # (name, text) of the generated option
        self.extras = list(extras)     # extra children of the value elements
        self.leading = list(leading)   # reset / helpGroup / tooltip children
        self.default_enable = default_enable
        self.action_name = action_name

    # -- document ------------------------------------------------------
    def element(self):
        attrs = [("name", self.name)]
        if self.copies is not None:
            attrs.append(("range", str(self.copies)))
        uc = Element("userControl", attrs)
        dc_attrs = [("type", self.kind)]
        if self.caption:
            dc_attrs.append(("caption", self.caption))
        if self.gen_range is not None:
            dc_attrs.append(("range", str(self.gen_range)))
        dc = uc.add(Element("dialogConfig", dc_attrs))
        for child in self.leading:
            uc.add(child)
        if self.kind == "CB":
            if self.gen_range is not None:
                n, t = self.gen_option
                dc.add(Element("option", [("name", n), ("value", t)]))
                uc.add(self._action(self.action_name or self.name, self.claims))
            else:
                for o in self.options:
                    dc.add(Element("option", [("name", o.name), ("value", o.text)]))
                for o in reversed(self.options):
                    uc.add(self._action(o.name, o.claims))
        elif self.kind in ("CK", "BoxCK"):
            on, off = self.options
            order = [off, on] if self.default_enable else [on, off]
            for o in order:
                uc.add(self._action(o.name, o.claims))
        else:
            uc.add(self._action(self.action_name or self.name, self.claims))
        return uc

    def _action(self, name, claims):
        ua = Element("userAction", [("name", name)])
        for c in claims:
            ua.add(c.element())
        for e in self.extras:
            ua.add(e.element())
        return ua

    # -- what the reader makes of it (for the checks) -----------------
    def expanded(self):
        """Yields (setting name, value name, value index, claims, is_default)."""
        copies = range(self.copies + 1) if self.copies is not None else [None]
        for k in copies:
            name = self.name.replace("%indexControl%", str(k)) if k is not None else self.name
            for vname, v, claims, default in self._values():
                yield name, k, vname, v, claims, default

    def _values(self):
        if self.kind == "CB" and self.gen_range is not None:
            n = self.gen_range + 1
            if "nterruptPriority" in self.name:
                n = 8  # the DSP family's count; the 8-bit family makes 2 of the same pattern
            for v in range(n):
                yield self.gen_option[0].replace("%index%", str(v)), v, self.claims, v == 0
        elif self.kind == "CB":
            for v, o in enumerate(self.options):
                yield o.name, v, o.claims, v == 0
        elif self.kind in ("CK", "BoxCK"):
            on, off = self.options
            yield on.name, 1 if not self.default_enable else 0, on.claims, self.default_enable
            yield off.name, 0 if not self.default_enable else 1, off.claims, not self.default_enable
        else:
            yield self.action_name or self.name, 0, self.claims, True


def CB(name, caption, *options, **kw):
    return Setting(name, "CB", caption, options=options, **kw)


def CK(name, caption, on=(), off=(), **kw):
    return Setting(name, "CK", caption,
                   options=[Option("enable", caption, on), Option("disable", caption, off)], **kw)


def TB(name, caption, claims=(), **kw):
    return Setting(name, "TB", caption, claims=claims, **kw)


def GEN(name, caption, **kw):
    return Setting(name, "general", caption, **kw)


def APPLY(name="applyButton"):
    return Setting(name, "applyButton", "Apply")


def FIXED(name, caption, value, text):
    """A list with the one behaviour the hardware has and no bits to set:
    the dialog shows it, and the calculators read it like any other value."""
    return CB(name, caption, O(value, text))


def no_postscaler():
    return FIXED("postscale", "Postscale:", "postscale1", "1:1")


def PRIO(name, field, caption="Interrupt Priority:", instance=None, also=()):
    """A priority list: the reader makes 8 (DSP) or 2 (8-bit) values from one
    pattern, whatever the range says; also names further priority fields that
    take the same value."""
    claims = [R(f, "%index%", instance=instance) for f in [field] + list(also)]
    return Setting(name, "CB", caption, claims=claims, gen_range=7, gen_option=("%index%", "%index%"))


def RANGE_CB(name, caption, rng, opt_name, opt_text, claims, **kw):
    return Setting(name, "CB", caption, claims=claims, gen_range=rng,
                   gen_option=(opt_name, opt_text), **kw)


def Group(name, caption, settings, subgroup="main"):
    return (name, caption, subgroup, list(settings))


class FeatureDoc:
    def __init__(self, file, name, groups):
        self.file = file      # file name without .xml
        self.name = name      # root "name" attribute
        self.groups = groups  # list of Group tuples

    def settings(self):
        for g in self.groups:
            for s in g[3]:
                yield g[0], s

    def element(self):
        root = Element("featureDefinition", [("name", self.name)])
        for gname, gcap, sub, settings in self.groups:
            g = root.add(Element("userControlGroup", [("name", gname), ("caption", gcap)]))
            sg = g.add(Element("userControlSubGroup", [("name", sub)]))
            for s in settings:
                sg.add(s.element())
        return root


# ------------------------------------------------------------ devices

class PackagePin:
    def __init__(self, number, spec, accessible=True):
        self.number = number
        self.functions = spec.split("/")
        self.name = spec
        self.accessible = accessible


class Interrupt:
    def __init__(self, source, instance, kind, isr_name, number, vector, address, trap=False):
        self.source = source
        self.instance = instance
        self.kind = kind          # periph, extern, NVM, CN
        self.isr_name = isr_name
        self.number = number
        self.vector = vector
        self.address = address
        self.trap = trap

    def bit_names(self):
        base = "i" + self.instance + "_" + self.source
        names = [base + "IE", base + "IP"]
        if self.kind == "extern":
            names.append(base + "EP")
        return names


# ------------------------------------------------ features of both families

def interrupt_pair(suffix, source):
    """The enable check box and priority list of one interrupt source."""
    return [CK("interruptEnable" + suffix, "Enable Interrupt on Startup", on=[R(source + "IE", 1)],
               off=[R(source + "IE", 0)]),
            PRIO("interruptPriority" + suffix, source + "IP")]


def lvd_doc(prefix, limits):
    """Low-voltage detect: limits are (LVDL value, text), the first the default;
    the external-pin limit (15) comes last."""
    opts = [O("limit%d" % v, t, R("LVDL", v)) for v, t in limits]
    opts.append(O("limit15", "External LVDIN pin", R("LVDL", 15), Pin("LVDIN", "Input")))
    return FeatureDoc(prefix + "LVD", "LVD", [
        Group("threshold", "Threshold Settings", [
            CK("enable", "Enable on Startup", on=[R("LVDEN", 1)], off=[R("LVDEN", 0)]),
            CB("threshold", "Voltage Threshold Limit:", *opts),
        ] + interrupt_pair("", "LVD")),
    ])


def wdt_doc(prefix, always_field, prescale_a, prescale_b, postscale, base_period):
    """Watchdog: each scaler is a list of (text, field, value) or (text,) for a
    fixed 1:1 without register bits."""
    def scaler(name, caption, rows):
        return CB(name, caption, *[O(name + "%d" % i, r[0], *([R(r[1], r[2])] if len(r) > 1 else []))
                                   for i, r in enumerate(rows)])
    return FeatureDoc(prefix + "WDT", "WDT", [
        Group("control", "Watchdog Timer (WDT) Control Mode", [
            CK("enable", "Enable on Startup", on=[R("SWDTEN", 1)], off=[R("SWDTEN", 0)]),
            CB("programEnable", "Control mode", O("software", "WDT controlled by SWDTEN bit", R(always_field, 0)),
               O("always", "WDT always enabled, SWDTEN has no effect", R(always_field, 1))),
        ]),
        Group("period", "Period & Prescaler", [
            GEN("period", "WDT Period:"),
            scaler("prescaleA", "WDT Prescaler A:", prescale_a),
            scaler("prescaleB", "WDT Prescaler B:", prescale_b),
            scaler("postscale", "WDT Postscaler:", postscale),
            CB("wdtPeriod", "Watchdog period", O("base", base_period)),
        ]),
    ])


def feature_entry_maker(docs):
    """Entries of a features section: (name, instance, caption, image) with
    the document file looked up by feature name."""
    files = {d.name: d.file for d in docs}
    return lambda name, inst, caption, image: (name, inst, caption, files[name], image)
