#!/usr/bin/env python3
"""Writes the bundled device descriptions into data/install/dlls/XML and
checks them against what the plug-in looks up.

    python3 tools/make_devices.py            write the documents and check
    python3 tools/make_devices.py --check    only check, and that the committed
                                             documents are what the tables make

The check follows the reader's own rules (placeholders, instance names,
bit-field names "i" + instance + "_" + key) and reports every claimed pin,
register field and built-in name that a bundled device lacks."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dev_8bit  # noqa: E402
import dev_dsp  # noqa: E402
import dev_dsp_small  # noqa: E402
import make_assets  # noqa: E402
import templates  # noqa: E402
from pxgen import Element, RegClaim, PinClaim, document_text, register_element  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "install", "dlls")
XML = os.path.join(DATA, "XML")

# The device tables with their code templates and interrupt priority counts.
# Members of one family share its feature documents.
FAMILIES = [(dev_dsp, templates.DSP, 8), (dev_dsp_small, dev_dsp_small.TEMPLATE, 8),
            (dev_8bit, templates.EIGHT_BIT, 2)]

PER_PIN_SETTINGS = (r"dataDirection\d+|initialValue\d+|changeNotificationCN\d+|CNPullupCN\d+|"
                    r"(captureMode|compareMode|timerSelection|captureEvent)\d|\d+Input(Configured|Scanned)")

NOTE = "Written by tools/make_devices.py; edit the tables there and run it again."


# ------------------------------------------------------------------ writers

def device_element(fam, dev):
    root = Element("device", [("name", dev["name"]), ("rev", dev["rev"]), ("type", dev["type"]),
                              ("family", dev["family"])])
    temp = root.add(Element("operatingTemperature"))
    for tname, volts in dev["ranges"]:
        t = temp.add(Element("temperatureRange", [("minmax", tname)]))
        for vname, freqs in volts:
            v = t.add(Element("voltageRange", [("minmax", vname)]))
            for f in freqs:
                v.add(Element("frequencyRange", [("minmax", f)]))
    root.add(Element("memory", [("RAM", str(dev["ram"])), ("programFLASH", str(dev["flash"])),
                                ("EEPROM", str(dev["eeprom"]))]))
    root.add(Element("codeTemplate", [("name", dev["template"])]))
    for tag in ("dataSheet", "errata", "programRef", "familyRef"):
        if tag in dev["docs"]:
            root.add(Element(tag, [("name", dev["docs"][tag])]))
    res = root.add(Element("resources"))
    res.add(Element("configurationRegisters", [("name", dev["registers"])]))
    res.add(Element("interrupts", [("name", dev["interrupts"])]))
    res.add(Element("pinDefinitions", [("name", pin_link(dev, dev["package"]))]))
    plist = root.add(Element("packageList"))
    for p in dev["packages"]:
        plist.add(Element("package", [("name", p)]))
    for kind, groups in fam.FEATURE_SECTIONS:
        sec = root.add(Element("features", [("type", kind)]))
        for gtype, gname, gcap, feats in groups:
            g = sec.add(Element("group", [("type", gtype), ("name", gname), ("caption", gcap)]))
            for name, inst, cap, file, image in feats:
                attrs = [("name", name)]
                if inst:
                    attrs.append(("instance", inst))
                attrs += [("caption", cap), ("file", file), ("feature", name), ("image", image)]
                g.add(Element("feature", attrs))
    return root


def pin_link(dev, package):
    return dev["pins_word"] + " " + package + " PinsDefinitions"


def registers_element(fam):
    root = Element("configurationRegisters")
    sfr = root.add(Element("specialFunctionRegisters"))
    for gname, regs in fam.SFR_GROUPS:
        g = sfr.add(Element(gname))
        for i, reg in enumerate(regs):
            g.add(register_element(reg))
            if gname == "Core" and i == 0 and fam.UNUSED_CORE_ADDR:
                g.add(Element("UnusedRegs", [("addr", fam.UNUSED_CORE_ADDR)]))
    dcr = root.add(Element("deviceConfigurationRegisters"))
    for reg in fam.DCR:
        dcr.add(register_element(reg, "configRegister", [("unused", "0")]))
    return root


def interrupts_element(fam):
    root = Element("interrupts")
    for irq in fam.INTERRUPTS:
        root.add(Element("trap" if irq.trap else "interrupt", [
            ("vectorNumber", str(irq.vector)), ("source", irq.source), ("ISRName", irq.isr_name),
            ("initAddress", irq.address), ("instance", irq.instance), ("intNumber", str(irq.number)),
            ("type", irq.kind)]))
    return root


def function_kind(fn):
    if re.fullmatch(r"R[A-K]\d+", fn):
        return "IO", "I/O"
    if fn in ("VDD", "VSS", "AVDD", "AVSS", "NC"):
        return "power", "Power"
    if re.fullmatch(r"AN\d+|VREF[+-]|LVDIN|C\dIN[+-]", fn):
        return "analog", "Input"
    if fn.startswith(("PGC", "PGD", "PGM", "EMU")):
        return "debug", "I/O"
    if fn.startswith(("OSC", "CLK", "SOSC", "T1OS")):
        return "oscillator", "I/O"
    return "peripheral", "I/O"


def pins_element(pkg):
    root = Element("pinDefinitions", [
        ("type", pkg["type"]), ("numberOfPins", str(len(pkg["pins"]))), ("numberOfSides", str(pkg["sides"])),
        ("height", str(pkg["H"])), ("width", str(pkg["W"])), ("leftTopY", str(pkg["leftTopY"])),
        ("topLeftX", str(pkg["topLeftX"])), ("pinSpacing", str(pkg["pinSpacing"])),
        ("pinHeight", str(pkg["pinHeight"])), ("pinWidth", str(pkg["pinWidth"]))])
    for p in pkg["pins"]:
        pin = root.add(Element("pin", [("number", str(p.number)), ("name", p.name),
                                       ("initConnection", "configurable" if p.accessible else "unaccessible")]))
        for fn in p.functions:
            kind, pol = function_kind(fn)
            attrs = [("type", kind), ("name", fn), ("desc", fn), ("polarity", pol)]
            m = re.fullmatch(r"R([A-K])(\d+)", fn)
            if m:
                attrs += [("port", "PORT" + m.group(1)), ("pin", m.group(2))]
            pin.add(Element("function", attrs))
    return root


def template_element(blocks):
    root = Element("codeTemplate")
    cb = root.add(Element("codeBlock"))
    for name, caption, lines in blocks:
        b = cb.add(Element("block", [("name", name), ("caption", caption)]))
        for ln in lines:
            kind = ln[0]
            if kind == "A":
                _, action, reg, value, comment, mask, por = ln
                attrs = [("action", action), ("register", reg)]
                if value is not None:
                    attrs.append(("value", value))
                if comment:
                    attrs.append(("comment", comment))
                if mask:
                    attrs.append(("mask", mask))
                if por:
                    attrs.append(("POR", por))
            elif kind == "L":
                attrs = [("label", ln[1])]
                if ln[2]:
                    attrs.append(("code", ln[2]))
                if ln[3]:
                    attrs.append(("comment", ln[3]))
            elif kind == "C":
                attrs = [("code", ln[1])]
            elif kind == "I":
                attrs = [("include", ln[1])]
            else:
                attrs = [("comment", ln[1])]
            b.add(Element("line", attrs))
    return root


def documents():
    """Every document of the data folder: {relative file name: element}.
    A feature document that several device tables use must come out the
    same from each."""
    docs = {}

    def put(name, element):
        if name in docs and document_text(docs[name]) != document_text(element):
            raise SystemExit("ERROR: %s is made differently by two device tables" % name)
        docs[name] = element

    for fam, blocks, _ in FAMILIES:
        for dev in fam.DEVICES:
            put(dev["name"], device_element(fam, dev))
        dev0 = fam.DEVICES[0]
        put(dev0["registers"], registers_element(fam))
        put(dev0["interrupts"], interrupts_element(fam))
        for pname, pkg in fam.PACKAGES.items():
            put(pin_link(dev0, pname), pins_element(pkg))
        for fd in fam.FEATURE_DOCS:
            put(fd.file, fd.element())
        put(dev0["template"], template_element(blocks))
    return docs


# ------------------------------------------------------------------ checks

def expand_instance(name, inst):
    return re.sub(r"%([^%]*)%", lambda m: (inst or "1") if m.group(1) == "instance" else "", name)


def fill(text, k, v):
    if k is not None:
        text = text.replace("%indexControl%", str(k))
    return text.replace("%index%", str(v))


class Checker:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, msg):
        self.errors.append(msg)

    def warn(self, msg):
        self.warnings.append(msg)

    def family(self, fam, blocks, prio_count):
        fields = {}
        for _, regs in fam.SFR_GROUPS:
            for reg in regs:
                for f in reg.fields:
                    fields[f.full_name(reg.instance)] = (reg.name, f)
        for reg in fam.DCR:
            for f in reg.fields:
                fields[f.full_name(reg.instance)] = (reg.name, f)
        regs = {r.name for _, rs in fam.SFR_GROUPS for r in rs} | {r.name for r in fam.DCR}
        self.fields, self.regs = fields, regs
        self.check_unique(fam)
        packages = {n: {fn for p in pkg["pins"] for fn in p.functions} for n, pkg in fam.PACKAGES.items()}
        self.pin_tables = fam.PACKAGES
        for n, pkg in fam.PACKAGES.items():
            self.check_geometry(n, pkg)
        docs = {d.name: d for d in fam.FEATURE_DOCS}
        instances = {}
        for _, groups in fam.FEATURE_SECTIONS:
            for _, _, _, feats in groups:
                for name, inst, _, _, _ in feats:
                    instances[name + inst] = (docs[name], inst)
        self.instances = instances
        icons = {name for name, _, _ in make_assets.ICONS}
        for _, groups in fam.FEATURE_SECTIONS:
            for _, _, _, feats in groups:
                for name, inst, _, _, image in feats:
                    if image not in icons:
                        self.error(f"{name + inst}: image {image} is drawn by no icon")
        for iname, (doc, inst) in instances.items():
            self.check_instance(iname, doc, inst, packages, prio_count)
        for irq in fam.INTERRUPTS:
            if irq.trap:
                continue
            for b in irq.bit_names():
                if b not in fields:
                    self.error(f"interrupt {irq.isr_name}: bit field {b} missing")
        self.check_builtins(fam, packages)
        self.check_installers(instances)
        for _, _, lines in blocks:
            for ln in lines:
                if ln[0] == "A" and ln[1] not in ("W.b_L", "W.b_H") and ln[2] not in regs:
                    self.error(f"template: register {ln[2]} missing")

    def check_unique(self, fam):
        seen, addrs = set(), {}
        for _, regs in fam.SFR_GROUPS:
            for reg in regs:
                if reg.addr in addrs:
                    self.error(f"registers {addrs[reg.addr]} and {reg.name} share the address {reg.addr}")
                addrs[reg.addr] = reg.name
                for n in reg.field_names():
                    if n in seen:
                        self.error(f"bit field {n} defined twice")
                    seen.add(n)

    def check_geometry(self, name, pkg):
        n = len(pkg["pins"])
        sides = pkg["sides"]
        per = n // sides
        if per * sides != n:
            self.error(f"{name}: {n} pins do not split into {sides} sides")
        pitch = pkg["pinSpacing"] + pkg["pinWidth"]
        span = pkg["leftTopY"] + per * pitch - pkg["pinSpacing"]
        limit = pkg["H"] - (pkg["pinHeight"] if sides == 4 else 0)
        if span > limit:
            self.error(f"{name}: the side pins run past the picture ({span} > {limit})")
        if pkg["W"] - 5 * pkg["pinHeight"] < 68:
            self.error(f"{name}: picture too narrow for one icon column")

    def check_instance(self, iname, doc, inst, packages, prio_count):
        for group, s in doc.settings():
            for sname, k, vname, v, claims, default in s.expanded():
                if "nterruptPriority" in sname and v >= prio_count:
                    continue
                pins = [expand_instance(fill(c.pin, k, v).strip(), inst)
                        for c in claims if isinstance(c, PinClaim) and c.flag is None]
                # The per-pin settings of the port, change-notification,
                # capture, compare and A/D dialogs get a page or row only for
                # pins the package brings out; their values on other pins
                # cannot be selected, so their claims are only noted.
                per_pin = re.fullmatch(PER_PIN_SETTINGS, sname) is not None
                unreachable = not default and per_pin and any(
                    all(p not in a for a in packages.values()) for p in pins)
                report = self.warn if unreachable else self.error
                for c in claims:
                    if not isinstance(c, RegClaim):
                        continue
                    field = fill(c.field, k, v).strip()
                    full = ("i" + c.instance + "_" + field) if c.instance is not None else ("i%instance%_" + field)
                    full = expand_instance(full, inst)
                    if full not in self.fields:
                        report(f"{iname}.{sname}={vname}: register field {full} missing")
                        continue
                    val = c.value_for(v)
                    f = self.fields[full][1]
                    if val is not None and val >> (f.hi - f.lo + 1):
                        self.error(f"{iname}.{sname}={vname}: value {val} does not fit {full}")
                self.check_distinct_pins(f"{iname}.{sname}={vname}", pins)
                for pin in pins:
                    for pname, aliases in packages.items():
                        if pin not in aliases:
                            if default or not per_pin:
                                self.error(f"{iname}.{sname}={vname}: pin {pin} missing in {pname}")
                            else:
                                self.warn(f"{iname}.{sname}: pin {pin} not in {pname} (no dialog page)")

    def check_distinct_pins(self, what, names):
        """Claims of one instance on one package pin are a duplicate claim
        unless all are shared; names that alias the same pin must not meet."""
        for pname, pkg in self.pin_tables.items():
            seen = {}
            for name in names:
                for p in pkg["pins"]:
                    if name in p.functions:
                        if p.number in seen and seen[p.number] != name:
                            self.error(f"{what}: {seen[p.number]} and {name} are one pin in {pname}")
                        seen[p.number] = name

    def check_builtins(self, fam, packages):
        debugger = ["ZDBG", "ZPRG", "PGC", "PGM", "PGD", "EMUC", "EMUD"]
        self.check_distinct_pins("built-in debugger", debugger)
        for n in range(1, 4):
            self.check_distinct_pins("built-in debugger %d" % n, ["EMUC%d" % n, "EMUD%d" % n])
        for b in ("i1_ALTIVT", "i1_IPL210", "i1_NSTDIS", "i1_OVATE", "i1_OVBTE", "i1_COVTE"):
            if b not in self.fields:
                self.error(f"built-in interrupt feature: bit field {b} missing")
        for pname, aliases in packages.items():
            for k in range(5):
                if "INT%d" % k in aliases:
                    for suffix in ("IE", "IP", "EP"):
                        b = "i%d_INT%d%s" % (k + 1, k, suffix)
                        if b not in self.fields:
                            self.error(f"{pname}: external interrupt bit field {b} missing")

    def setting(self, iname, sname):
        doc, inst = self.instances[iname]
        for _, s in doc.settings():
            for n, *_ in s.expanded():
                if n == sname:
                    return s
        return None

    def need(self, what, field):
        if field not in self.fields:
            self.error(f"{what}: bit field {field} missing")

    def check_installers(self, instances):
        def text(iname):
            return instances[iname][1] or "1"

        if "RTC" in instances:
            self.need("RTC period", "i%s_PR" % text("RTC"))
        for iname in ("8bitZeroTimer0", "8bitZeroCounter0", "8bitTimer2", "8bitTimer4", "16bitZeroTimer0",
                      "16bitZeroCounter0", "16bitAsyncCounter1", "16bitSyncCounter1", "16bitAsyncCounter3",
                      "16bitSyncCounter3", "16bitTimerQEI", "16bitTimer0", "16bitTimer1", "16bitTimer2",
                      "16bitTimer3", "16bitTimer4", "16bitTimer5", "16bitSyncCounter2", "16bitSyncCounter4",
                      "16bitSyncCounter5"):
            if iname in instances:
                self.need(iname + " period", "i1_MAXCNT" if "QEI" in iname else "i%s_PR" % text(iname))
        for iname, n in (("32bitTimer2", 2), ("32bitTimer4", 4), ("32bitSyncCounter2", 2), ("32bitSyncCounter4", 4)):
            if iname in instances:
                self.need(iname + " period", "i%d_PR" % n)
                self.need(iname + " period", "i%d_PR" % (n + 1))
        for iname, (doc, inst) in instances.items():
            t = inst or "1"
            fname = doc.name
            if fname in ("UART", "USART"):
                self.need_setting(iname, "baudRate", "TB")
                self.need(iname + " baud rate", "i%s_U%sBRG" % (t, t))
                for s in ("baudRateUnits", "baudRateError"):
                    self.need_setting(iname, s)
            if fname == "I2C":
                self.need_setting(iname, "baudRate", "TB")
                self.need_setting(iname, "nodeAddr", "TB")
                self.need(iname + " baud rate", "i%s_I2CBRG" % t)
                self.need(iname + " node address", "i1_I2CADD")
            if fname == "SPI":
                for s in ("baudRate", "prescaleA", "prescaleB"):
                    self.need_setting(iname, s)
            if fname in ("A2D12bit", "A2D10bit"):
                self.need_setting(iname, "applyButton")
                self.need_setting(iname, "clockSource", "CB")
                self.need_setting(iname, "samplePeriod", "TB")
                self.need(iname + " sample time", "i1_SAMC")
            if fname == "PWM":
                for s, f in (("specialEventTriggerPoint", "SEVTCMP"), ("motorPwmDesiredPeriod", "PTPER"),
                             ("desiredDeadTimeA", "DTA"), ("desiredDeadTimeB", "DTB")):
                    self.need_setting(iname, s, "TB")
                    self.need(iname + " " + s, "i%s_%s" % (t, f))
                for n in range(1, 5):
                    self.need_setting(iname, "motorPwm%dDesiredDuty" % n, "TB")
                    self.need(iname + " duty", "i%s_PDC_%d" % (t, n))
                for s in ("motorPwmTimeBaseMode", "timebasePwmICPrescale", "deadTimeAPrescale", "deadTimeBPrescale"):
                    self.need_setting(iname, s, "CB")
            if fname == "OC":
                for k in range(9):
                    for s, f in (("setOCxR%d", "OCR_%d"), ("setOCxRS%d", "OCRS_%d")):
                        self.need_setting(iname, s % k, "TB")
                        self.need(iname + " compare", "i%s_%s" % (t, f % k))
            if fname in ("CCPIC", "CCPOC", "CCPPWM"):
                s = self.need_setting(iname, "timeBase", "CB")
                if s:
                    for o in s.options:
                        if not re.search(r"[0-9]+$", o.name):
                            self.error(f"{iname}.timeBase value {o.name} does not end in a number")
                self.need("CCP time base", "i3_T3CCP1")
                self.need("CCP time base", "i3_T3CCP2")
            if fname == "CCPPWM":
                self.need_setting(iname, "desiredDuty", "TB")
                self.need_setting(iname, "dutyError")
                self.need(iname + " duty", "i%s_CCPR%sL" % (t, t))
                self.need(iname + " duty", "i%s_DC%sB10" % (t, t))
                if "PR2" not in self.regs:
                    self.error("CCP PWM duty: register PR2 missing")
            if fname == "CAN":
                self.check_can(iname, t)
            if fname == "DCI":
                self.check_dci(iname)
            if fname == "Comparator":
                self.need_setting(iname, "mode", "CB")
            if fname == "VoltageRef":
                if not any("range" in s.name for _, s in doc.settings()):
                    self.error(f"{iname}: no setting whose name contains range")
                self.need_setting(iname, "equation", "TB")
            if fname == "CCPOC":
                self.need_setting(iname, "compareValue", "TB")
                self.need(iname + " compare", "i%s_CCPR%sH" % (t, t))
                self.need(iname + " compare", "i%s_CCPR%sL" % (t, t))

    def check_can(self, iname, t):
        """The CAN dependency reads the numbers the list texts start with (the
        prescaler's in parentheses, the clock's before "Fcy"); the identifier
        settings are edits whose hexadecimal value fills the identifier fields."""
        self.need_setting(iname, "baud", "general")
        for sname, pattern in (("propagationTimeSegment", r"^[0-9]+"), ("phaseBufferSegmentLength", r"^[0-9]+"),
                               ("phaseBufferSegment2Length", r"^[0-9]+"), ("baudRatePrescaler", r"[(][0-9]+"),
                               ("multiplyFcy", None)):
            s = self.need_setting(iname, sname, "CB")
            texts = [s.gen_option[1]] if s and s.gen_range is not None else [o.text for o in (s.options if s else [])]
            for text in texts if pattern else []:
                if not re.search(pattern, text.replace("%index%", "0")):
                    self.error(f"{iname}.{sname}: option text {text!r} has no number for the bit rate")
        ids = [("TXSID%d", range(3), ["SID10_06_TX%d", "SID05_00_TX%d"]),
               ("TXEID%d", range(3), ["EID17_16_TX%d", "EID15_14_TX%d", "EID13_06_TX%d", "EID05_00_TX%d"]),
               ("sid%d", range(6), ["SID10_00_RX_F%d"]),
               ("eid%d", range(6), ["EID17_16_RX_F%d", "EID15_06_RX_F%d", "EID05_00_RX_F%d"]),
               ("sidMask%d", range(2), ["SID10_00_RX_M%d"]),
               ("eidMask%d", range(2), ["EID17_16_RX_M%d", "EID15_06_RX_M%d", "EID05_00_RX_M%d"])]
        for sname, numbers, fields in ids:
            for n in numbers:
                self.need_setting(iname, sname % n, "TB")
                for f in fields:
                    self.need(iname + " identifier", "i%s_%s" % (t, f % n))
        for sname, _, _ in dev_dsp.CAN_SOURCES:
            self.need_setting(iname, sname, "CK")

    def check_dci(self, iname):
        s = self.need_setting(iname, "clockSource", "CB")
        if s and "internal" not in [o.name for o in s.options]:
            self.error(f"{iname}.clockSource has no value named internal")
        self.need_setting(iname, "clockRate", "TB")
        self.need(iname + " bit clock", "i1_BCG")
        for kind in ("TX", "RX"):
            for n in range(16):
                self.need_setting(iname, "slot%s%d" % (kind, n), "CK")

    def need_setting(self, iname, sname, kind=None):
        s = self.setting(iname, sname)
        if s is None:
            self.error(f"{iname}: setting {sname} missing")
        elif kind and s.kind != kind:
            self.error(f"{iname}: setting {sname} is {s.kind}, not {kind}")
        return s


def check():
    ch = Checker()
    for fam, blocks, prio in FAMILIES:
        ch.family(fam, blocks, prio)
    return ch


def main():
    only_check = "--check" in sys.argv
    ch = check()
    for w in sorted(set(ch.warnings)):
        print("note:", w)
    for e in ch.errors:
        print("ERROR:", e)
    if ch.errors:
        return 1
    docs = {name + ".xml": document_text(el, NOTE) for name, el in documents().items()}
    if only_check:
        # The committed documents must be what the tables make.
        stale = [n for n, text in sorted(docs.items()) if not _same(os.path.join(XML, n), text)]
        extra = sorted(set(os.listdir(XML)) - set(docs)) if os.path.isdir(XML) else []
        for n in stale:
            print("ERROR: %s differs from what the tables make" % n)
        for n in extra:
            print("ERROR: %s is made by no table" % n)
        return 1 if stale or extra else 0
    os.makedirs(XML, exist_ok=True)
    for name, text in sorted(docs.items()):
        with open(os.path.join(XML, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print("wrote", len(docs), "documents to", os.path.relpath(XML, ROOT))
    return 0


def _same(path, text):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return f.read() == text
    except OSError:
        return False


if __name__ == "__main__":
    sys.exit(main())
