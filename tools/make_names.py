#!/usr/bin/env python3
"""Writes data/NAMES.md: every name that the plug-in looks up in the bundled
data, with the place the data provides it.  Generated from the same tables
as the documents (tools/dev_dsp.py, tools/dev_dsp_small.py, tools/dev_8bit.py, tools/templates.py),
so it stays accurate when they change: run it after make_devices.py.

    python3 tools/make_names.py            write data/NAMES.md
    python3 tools/make_names.py --check    only check that the committed file is what the tables make"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dev_8bit  # noqa: E402
import dev_dsp  # noqa: E402
import dev_dsp_small  # noqa: E402
import make_assets  # noqa: E402
import make_devices  # noqa: E402
import templates  # noqa: E402

ROOT = make_devices.ROOT
FAMILIES = [("DSP family (sxTEQ41F7250)", dev_dsp, templates.DSP),
            ("DSP family (sxTEQ41F2011)", dev_dsp_small, dev_dsp_small.TEMPLATE),
            ("8-bit family (TEQ27F452, TEQ27C452)", dev_8bit, templates.EIGHT_BIT)]

# The palette entries (caption, instance name), in palette order.
PALETTE = ([("RTC", "RTC"), ("DSP", "DSP")] + [("Port " + p, "IOPort" + p) for p in "ABCDEFGHJK"]
           + [("CN", "CN1"), ("32-bit Timer 2/3", "32bitTimer2"), ("32-bit Timer 4/5", "32bitTimer4"),
              ("16-bit Timer 0", "16bitZeroTimer0")]
           + [("16-bit Timer %d" % n, "16bitTimer%d" % n) for n in range(1, 6)]
           + [("16-bit QEI Timer", "16bitTimerQEI"), ("8-bit Timer 0", "8bitZeroTimer0"), ("8-bit Timer 2", "8bitTimer2"),
              ("8-bit Timer 4", "8bitTimer4"), ("Sync Counter 2/3", "32bitSyncCounter2"),
              ("Sync Counter 4/5", "32bitSyncCounter4"), ("16-bit Counter 0", "16bitZeroCounter0"),
              ("Async Counter 1", "16bitAsyncCounter1"), ("Sync Counter 1", "16bitSyncCounter1"),
              ("Sync Counter 2", "16bitSyncCounter2"), ("Async Counter 3", "16bitAsyncCounter3"),
              ("Sync Counter 3", "16bitSyncCounter3"), ("Sync Counter 4", "16bitSyncCounter4"),
              ("Sync Counter 5", "16bitSyncCounter5"), ("16-bit QEI Counter", "16bitCounterQEI"),
              ("8-bit Counter 0", "8bitZeroCounter0"), ("QEI", "QEI"), ("PWM", "PWM")]
           + [("CCP PWM%d" % n, "CCPPWM%d" % n) for n in range(1, 6)] + [("Input Capture", "IC1")]
           + [("CCP IC%d" % n, "CCPIC%d" % n) for n in range(1, 6)] + [("Output Compare", "OC1")]
           + [("CCP OC%d" % n, "CCPOC%d" % n) for n in range(1, 6)]
           + [("Comparator", "Comparator"), ("Cmp Voltage Ref", "VoltageRef"), ("SPI1", "SPI1"), ("SPI2", "SPI2"),
              ("I2C", "I2C"), ("UART1", "UART1"), ("UART2", "UART2"), ("USART1", "USART1"), ("USART2", "USART2"),
              ("CAN1", "CAN1"), ("CAN2", "CAN2"), ("DCI", "DCI"), ("10-Bit A to D", "A2D10bit"),
              ("12-Bit A to D", "A2D12bit"), ("BOR/POR", "BOR"), ("LVD", "LVD"), ("Watchdog Timer", "WDT"),
              ("EMI", "EMI"), ("PSP", "PSP")])

PLACED_ICONS = ["Oscillator", "Interrupts", "RTC", "Uart", "IOPort", "Dsp", "EMI", "TimerR", "Counter", "QEI", "PWM",
                "Capture", "Compare", "SPI", "I2C", "CAN", "DCI", "ADC", "Brownout", "LVD", "WDT"]

# Setting controls of the dialogs, by the feature they edit ("{n}" stands
# for a channel, pin or input number, present where the device has it).
TIMER = ["enable", "prescale", "postscale", "timerPeriod", "timerFrequency", "gatedTimeEnable", "operateDuringIdle",
         "interruptEnable", "interruptPriority"]
COUNTER = ["enable", "prescale", "postscale", "timerPeriod", "timerFrequency", "operateDuringIdle",
           "externalFrequency", "sourceEdge", "interruptEnable", "interruptPriority"]
DIALOGS = {
    "Oscillator": ("TClockCfgForm", ["clockFreq", "fcy", "showAdvanced", "clockSource", "enableFailsafe",
                                     "useClockDivider", "aux32Khz", "primaryMode", "clockSwitching"]),
    "RTC": ("TRTCCfgForm", ["prescale", "timerPeriod", "timerFrequency", "interruptEnable", "interruptPriority"]),
    "DSP": ("TDSPCfgForm", ["multmode", "accRndmode", "accSatmode", "enableSatAccA", "enableSatAccB", "enableSatDW"]),
    "IOPort": ("TPXPortForm", ["dataDirection{n}", "initialValue{n}"]),
    "CN": ("TPXCNForm", ["changeNotificationCN{n}", "CNPullupCN{n}", "interruptEnable", "interruptPriority"]),
    "16bitTimer": ("TTimerCfgForm", TIMER), "32bitTimer2": ("TTimerCfgForm", TIMER),
    "32bitTimer4": ("TTimerCfgForm", TIMER), "16bitZeroTimer": ("TTimerCfgForm", TIMER),
    "8bitZeroTimer": ("TTimerCfgForm", TIMER), "8bitTimer": ("TTimerCfgForm", TIMER),
    "8bitZeroCounter": ("TCounterCfgForm", COUNTER), "16bitAsyncCounter": ("TCounterCfgForm", COUNTER),
    "16bitSyncCounter": ("TCounterCfgForm", COUNTER), "32bitSyncCounter2": ("TCounterCfgForm", COUNTER),
    "32bitSyncCounter4": ("TCounterCfgForm", COUNTER),
    "PWM": ("TPWMCfgForm", [p % n for n in range(1, 5) for p in (
        "motorPwm%dHiPinConfig", "motorPwm%dLoPinConfig", "motorPwm%dPinPairConfig", "motorPwm%dDesiredDuty",
        "motorPwm%dDutyError", "motorPwm%dDeadTimeGoingActive", "motorPwm%dDeadTimeGoingInactive",
        "motorPwm%dHiOverride", "motorPwm%dLoOverride", "motorPwm%dFaultAEnable", "motorPwm%dFaultAPinHiState",
        "motorPwm%dFaultAPinLoState", "motorPwm%dFaultBEnable", "motorPwm%dFaultBPinHiState",
        "motorPwm%dFaultBPinLoState")] + [
        "motorPwmTimeBaseMode", "timebasePwmICPrescale", "motorPwmDesiredPeriod", "motorPeriodError",
        "motorCountUpDnDirection", "idleMode", "enableOnStartUp", "syncOverridesToPwmPeriod", "pwmUpdateEnable",
        "enableMotorPwmInterrupt", "motorPwmInterruptPriority", "motorPwmInterruptPostscaler", "deadTimeAPrescale",
        "desiredDeadTimeA", "deadTimeAError", "deadTimeBPrescale", "desiredDeadTimeB", "deadTimeBError",
        "specialEventTriggerPoint", "motorPwmSpecialEventPostscaler", "motorPwmSpecialEventUpDn",
        "motorPwmPortPinReset", "motorPwmHiPinPolarity", "motorPwmLoPinPolarity", "motorPwmFaultAMode",
        "motorPwmFaultBMode"]),
    "IC": ("TInputCaptureCfgForm", ["timerSelection{n}", "captureMode{n}", "captureEvent{n}", "operateDuringIdle{n}",
                                    "interruptEnable{n}", "interruptPriority{n}"]),
    "OC": ("TOutputCompareCfgForm", ["timerSelection{n}", "compareMode{n}", "operateDuringIdle{n}", "setOCxR{n}",
                                     "setOCxRS{n}", "interruptEnable{n}", "interruptPriority{n}"]),
    "CCPPWM": ("TCCPPWMCfgForm", ["enable", "timeBase", "desiredDuty", "dutyError", "interruptEnable",
                                  "interruptPriority"]),
    "CCPIC": ("TCCPICCfgForm", ["mode", "timeBase", "interruptEnable", "interruptPriority"]),
    "CCPOC": ("TCCPOCCfgForm", ["mode", "timeBase", "compareValue", "interruptEnable", "interruptPriority"]),
    "SPI": ("TSPICfgForm", ["enable", "enableSDOx", "operateDuringIdle", "dataFormat", "idleClockState",
                            "transmitClockEdge", "SPIMode", "dataInputPhase", "baudRate", "prescaleA", "prescaleB",
                            "interruptEnable", "interruptPriority"]),
    "I2C": ("TI2CCfgForm", ["enable", "enableSlew", "enableInputCheck", "operateDuringIdle", "interruptEnable",
                            "interruptPriority", "baudRate", "baudRateUnits", "baudRateError", "addrLen", "nodeAddr",
                            "enableSWStretch", "enableGCADetect", "enableIPMI", "mode", "enableSMBus"]),
    "UART": ("TUARTCfgForm", None), "USART": ("TUARTCfgForm", None),
    "A2D12bit": ("TAToD12BitForm", ["enable", "dataOutputFormat", "voltageRef", "operateDuringSleep",
                                    "operateDuringIdle", "alternateSampAB", "scanInputs", "sampleAutoStart",
                                    "triggerSource", "samplePeriod", "samplePeriodError", "conversionInt",
                                    "conversionPeriod", "clockSource", "bufferMode", "{n}InputConfigured",
                                    "{n}InputScanned", "sampleAPosInput", "sampleANegInput", "sampleBPosInput",
                                    "sampleBNegInput"]),
    "A2D10bit": ("TAToD10BitTEQ27Form", ["enable", "dataOutputFormat", "voltageRef", "operateDuringSleep",
                                         "operateDuringIdle", "samplePeriod", "samplePeriodError", "clockSource",
                                         "inputConfigured", "sampleAPosInput"]),
    "16bitTimerQEI": ("TQEITimerCfgForm", ["enable", "prescale", "timerPeriod", "timerFrequency", "gatedTimeEnable",
                                           "countDirectionControl", "operateDuringIdle", "interruptEnable",
                                           "interruptPriority"]),
    "16bitCounterQEI": ("TQEICounterCfgForm", ["enable", "prescale", "countDirectionControl", "operateDuringIdle",
                                               "interruptEnable", "interruptPriority"]),
    "QEI": ("TQEICfgForm", ["measMode", "resetMode", "enableQEABFilters", "selectQEABFilters", "enableINDXFilters",
                            "selectINDXFilters", "operateDuringIdle", "posCountReset", "countDirection", "swapAB",
                            "interruptEnable", "interruptPriority"]),
    "CAN": ("TCANCfgForm", ["operationModeStatus", "baudRatePrescaler", "multiplyFcy", "baud", "operateDuringIdle",
                            "propagationTimeSegment", "phaseBufferSegmentLength", "lineSampleRate",
                            "phaseBufferSegment2Length", "phase2TimeSelect", "syncJumpWidth", "enableEventCapture",
                            "filterWakeup", "abortTransmissions", "TxRTRSet{n}", "messageSendRequest{n}",
                            "dataCodeLengthTX{n}", "transmitPriority{n}", "messageIDEN{n}", "TXSID{n}", "TXEID{n}",
                            "doubleBufferEnable", "receiveBufferOperatingMode", "sid{n}", "eid{n}", "eidEn{n}",
                            "sidMask{n}", "eidMask{n}", "eidMaskEn{n}", "interruptEnable", "interruptPriority",
                            "invalidMessage", "busWakeup", "receive0", "receive1", "transmit0", "transmit1",
                            "transmit2", "RXTXErrors"]),
    "DCI": ("TDCICfgForm", ["enable", "wordSize", "frameLength", "cSDOControl", "underflowMode", "loopbackEnable",
                            "operateDuringIdle", "clockSource", "clockRate", "clockEdgeControl", "frameSyncMode",
                            "frameSyncMaster", "dataJustification", "bufferLength", "slotTX{n}", "slotRX{n}"]),
    "Comparator": ("TComparatorCfgForm", ["outputBit1", "outputBit2", "inputSwitch", "mode", "interruptEnable",
                                          "interruptPriority"]),
    "VoltageRef": ("TVoltageRefCfgForm", ["enable", "outputEnable", "range", "source", "value", "equation"]),
    "PSP": ("TPSPCfgForm", ["enable", "interruptEnable", "interruptPriority"]),
    "EMI": ("TEMICfgForm", ["enable", "byteWriteMode"]),
    "BOR": ("TBrownoutCfgForm", ["clearBits", "enableBOR", "BORThreshold", "PORTimerDelay"]),
    "LVD": ("TLVDCfgForm", ["enable", "threshold", "interruptEnable", "interruptPriority"]),
    "WDT": ("TWatchdogCfgForm", ["enable", "period", "prescaleA", "prescaleB", "postscale", "programEnable",
                                 "wdtPeriod"]),
}
# The DSP family's 10-bit converter has the 12-bit one's controls with the
# sampling mode and the inputs of CH1 to CH3.
DSP_A2D10 = ("TAToD10BitForm", DIALOGS["A2D12bit"][1][:7] + ["sampleMode"] + DIALOGS["A2D12bit"][1][7:] + [
    "sampleAPosInput123", "sampleANegInput123", "sampleBPosInput123", "sampleBNegInput123"])
UART_CONTROLS = ["enable", "baudRate", "baudRateUnits", "baudRateError", "dataBits", "stopBits", "parity",
                 "operateDuringSleep", "operateDuringIdle", "loopback", "alternatePins", "autoBaud",
                 "addressDetectMode", "receiverInterruptEnable", "receiverInterruptPriority",
                 "receiverInterruptConfig", "transmitEnable", "transmitInterruptEnable", "transmitInterruptPriority",
                 "transmitInterruptConfig", "singleRxMode", "highBaudEn", "receiverMode", "masterSlave"]


def field_place(fam, full):
    for _, regs in fam.SFR_GROUPS:
        for r in regs:
            for f in r.fields:
                if f.full_name(r.instance) == full:
                    return "%s<%s>" % (r.name, f.lo if f.lo == f.hi else "%d:%d" % (f.hi, f.lo))
    for r in fam.DCR:
        for f in r.fields:
            if f.full_name(r.instance) == full:
                return "%s<%s> (DCR)" % (r.name, f.lo if f.lo == f.hi else "%d:%d" % (f.hi, f.lo))
    return "- (absent)"


def instances(fam):
    out = []
    for kind, groups in fam.FEATURE_SECTIONS:
        for _, gname, _, feats in groups:
            for name, inst, cap, file, image in feats:
                out.append((name + inst, name, inst, cap, file, image, kind, gname))
    return out


def setting_names(doc):
    names = []
    for _, s in doc.settings():
        for n, *_ in s.expanded():
            if n not in names:
                names.append(n)
    return names


def table(out, head, rows):
    out.append("| " + " | ".join(head) + " |")
    out.append("|" + "---|" * len(head))
    for r in rows:
        out.append("| " + " | ".join(str(c) for c in r) + " |")
    out.append("")


def main():
    out = ["# Names the plug-in looks up in the bundled data", "",
           "Generated by `tools/make_names.py` from the tables that also write the documents; do not edit by hand.",
           "To change the data, edit `tools/dev_dsp.py`, `tools/dev_dsp_small.py`, `tools/dev_8bit.py` or "
           "`tools/templates.py`, then run "
           "`python3 tools/make_devices.py` (writes and checks the XML), `python3 tools/make_assets.py` (pictures, "
           "icons, PDFs) and `python3 tools/make_names.py` (this file).",
           "The install folder is `data/install`; the data folder is `data/install/dlls/` (`XML/`, `PDF/`, `Images/`).",
           "Bit-field names are written as the reader makes them: \"i\" + instance + \"_\" + key.",
           "Place `REG<b>` is register REG, bit b (or bits hi:lo).", ""]

    out += ["## Data folder and device files (install folder, device file, package list)", ""]
    rows = []
    for _, fam, _ in FAMILIES:
        for d in fam.DEVICES:
            rows.append(("`XML/%s.xml`" % d["name"], d["rev"], d["type"], d["family"],
                         "%d / %d / %d" % (d["ram"], d["flash"], d["eeprom"]), "`XML/%s.xml`" % d["template"],
                         ", ".join("%s `PDF/%s.pdf`" % (k, v) for k, v in d["docs"].items()),
                         ", ".join(d["packages"]) + " (link: %s)" % d["package"]))
    table(out, ["device file", "rev", "type", "family", "RAM / flash / EEPROM", "code template", "documents",
                "packages"], rows)
    out += ["Resource links: `<device>_Registers` / `TEQ27x452_Registers`, `..._Interrupts`, and the pin definitions "
            "named leading word + package + \"PinsDefinitions\", e.g. `XML/sxTEQ41F7250 TQFP64 PinsDefinitions.xml`. "
            "Every package in a package list has its pin definitions file, so all are offered.", ""]

    out += ["## Pin definitions and chip pictures (pin definitions, chip view)", ""]
    rows = []
    for _, fam, _ in FAMILIES:
        for pname, pkg in fam.PACKAGES.items():
            n = len(pkg["pins"])
            closed = [p.name for p in pkg["pins"] if not p.accessible]
            rows.append((pname, pkg["type"], n, pkg["sides"], "%dx%d" % (pkg["W"], pkg["H"]),
                         "%d/%d/%d/%d/%d" % (pkg["leftTopY"], pkg["topLeftX"], pkg["pinSpacing"], pkg["pinHeight"],
                                             pkg["pinWidth"]),
                         "`Images/%d-Pin %s.bmp`" % (n, pkg["type"]), ", ".join(sorted(set(closed)))))
    table(out, ["package", "type", "pins", "sides", "W x H", "leftTopY/topLeftX/spacing/pinHeight/pinWidth",
                "picture (\"./Images/\" + pins + \"-Pin \" + type)", "not configurable (\"unaccessible\")"], rows)
    out += ["The pictures are drawn from these numbers by `tools/make_assets.py`, which checks that the fill point of "
            "every pin marker (for every parity correction) lies inside its pictured pin and that each pin is closed by "
            "black. The PLCC picture is labelled with the shown numbers (data number + 6).", ""]
    rows = []
    for label, fam, _ in FAMILIES:
        for pname, pkg in fam.PACKAGES.items():
            where = {}
            for p in pkg["pins"]:
                for fn in p.functions:
                    where.setdefault(fn, p.number)
            ints = ", ".join("INT%d=%d" % (k, where["INT%d" % k]) for k in range(5) if "INT%d" % k in where)
            dbg = ", ".join("%s=%d" % (n, where[n]) for n in ("PGC", "PGD", "PGM", "EMUC", "EMUD", "EMUC1", "EMUD1",
                                                               "EMUC2", "EMUD2", "EMUC3", "EMUD3") if n in where)
            rows.append((pname, ints, dbg))
    table(out, ["package", "external interrupt pins (built-in interrupt feature)",
                "debugger pins (built-in system feature; ZDBG and ZPRG exist on no package)"], rows)

    out += ["## Built-in interrupt and system features", ""]
    rows = []
    for b, note in (("i1_ALTIVT", "vectorTable"), ("i1_IPL210", "initialCPUIntPrio"), ("i1_NSTDIS", "interruptNesting"),
                    ("i1_MCLREN", "mclrEnabled (built when present)"), ("i1_GIE", "globalInterruptEnabled (when present)"),
                    ("i1_PEIE", "peripheralInterruptEnabled (when present)"), ("i1_OVATE", "accumAOverflowTrap"),
                    ("i1_OVBTE", "accumBOverflowTrap"), ("i1_COVTE", "accumBit39OverflowTrap")):
        rows.append(("`%s`" % b, note) + tuple(field_place(fam, b) for _, fam, _ in FAMILIES))
    for k in range(5):
        for suffix in ("IE", "IP", "EP"):
            b = "i%d_INT%d%s" % (k + 1, k, suffix)
            rows.append(("`%s`" % b, "INT%d settings" % k) + tuple(field_place(fam, b) for _, fam, _ in FAMILIES))
    table(out, ["bit field", "setting"] + [f[0] for f in FAMILIES], rows)
    out += ["On the 8-bit family the trap and vector-table fields sit in the register `INTCFG`; the traps are "
            "reserved there (no accumulators) but exist, because the built-in interrupt instance claims them on "
            "every device when it is applied after the load. INT3 and INT4 exist only on the 80-pin package.", ""]

    out += ["## Interrupts", ""]
    for label, fam, _ in FAMILIES:
        out += ["### " + label, ""]
        rows = []
        for irq in fam.INTERRUPTS:
            names = irq.bit_names()
            rows.append((irq.vector, irq.number, "trap" if irq.trap else "interrupt", irq.kind, irq.source,
                         irq.instance, irq.isr_name, "_%sInterrupt" % irq.source,
                         "" if irq.trap else ", ".join("`%s` %s" % (n, field_place(fam, n)) for n in names)))
        table(out, ["vector", "number", "element", "type", "source", "instance", "ISRName", "handler",
                    "enable / priority / edge bits"], rows)

    out += ["## Feature instances (features section, palette, placing table)", ""]
    for label, fam, _ in FAMILIES:
        out += ["### " + label, ""]
        rows = [("`%s`" % i, n, inst or "(none)", c, "`XML/%s.xml`" % f, "`Images/%s.bmp`" % img, k, g)
                for i, n, inst, c, f, img, k, g in instances(fam)]
        table(out, ["instance", "feature", "designator", "caption", "document", "image", "section", "group"], rows)

    out += ["## Palette entries present", ""]
    present = {label: {i[0] for i in instances(fam)} for label, fam, _ in FAMILIES}
    rows = [(c, "`%s`" % n) + tuple("yes" if n in present[label] else "" for label, _, _ in FAMILIES)
            for c, n in PALETTE]
    table(out, ["palette caption", "instance"] + [f[0] for f in FAMILIES], rows)
    out += ["Icons of the placing table, all in `Images/`: " + ", ".join("`%s.bmp`" % i for i in PLACED_ICONS) +
            ". The oscillator's instance is `Oscillator` (the automatic placement's node name).", ""]

    out += ["Main form resources (not read from the data folder): the palette's image list `ImageList1`, image index "
            "n in `data/resources/ImageList1/` as `nn-<icon>.bmp` (" + ", ".join(
                "%d %s" % (i, n) for i, n in enumerate(make_assets.PALETTE_IMAGES)) + "), and the page-button glyphs "
            "of `MiscImageList` in `data/resources/MiscImageList/` (0 page up, 1 page down, 10 x 10).", ""]

    out += ["## Installers and calculators", ""]
    rows = []
    for label, fam, _ in FAMILIES:
        insts = {i[0]: i for i in instances(fam)}
        for iname, name, inst, *_ in insts.values():
            t = inst or "1"
            need = []
            if iname == "16bitTimerQEI":
                need.append(("timerPeriod (added)", "i1_MAXCNT"))
            elif (iname == "RTC" or iname.startswith(("16bit", "8bit"))) and "QEI" not in iname:
                need.append(("timerPeriod (added)", "i%s_PR" % t))
            if iname.startswith("32bit"):
                n = int(iname[-1])
                need += [("timerPeriod (added)", "i%d_PR" % n), ("timerPeriod (added)", "i%d_PR" % (n + 1))]
            if name in ("UART", "USART"):
                need.append(("baudRate", "i%s_U%sBRG" % (t, t)))
            if name == "I2C":
                need += [("baudRate", "i%s_I2CBRG" % t), ("nodeAddr", "i1_I2CADD")]
            if name in ("A2D12bit", "A2D10bit"):
                need.append(("applyButton (sample time)", "i1_SAMC"))
            if name == "PWM":
                need += [("specialEventTriggerPoint", "i1_SEVTCMP"), ("motorPwmDesiredPeriod", "i1_PTPER"),
                         ("desiredDeadTimeA", "i1_DTA"), ("desiredDeadTimeB", "i1_DTB")]
                need += [("motorPwm%dDesiredDuty" % n, "i1_PDC_%d" % n) for n in range(1, 5)]
            if name == "OC":
                need += [("setOCxR%d / setOCxRS%d" % (k, k), "i1_OCR_%d, i1_OCRS_%d" % (k, k)) for k in range(9)]
            if name in ("CCPIC", "CCPOC", "CCPPWM"):
                need.append(("timeBase (every value)", "i3_T3CCP1, i3_T3CCP2"))
            if name == "CCPPWM":
                need.append(("desiredDuty", "i%s_CCPR%sL, i%s_DC%sB10" % (t, t, t, t)))
            if name == "CCPOC":
                need.append(("compareValue", "i%s_CCPR%sH, i%s_CCPR%sL" % (t, t, t, t)))
            if name == "DCI":
                need.append(("clockSource value internal", "i1_BCG"))
            if name == "CAN":
                need += [("TXSID%d" % i, "i{0}_SID10_06_TX{1}, i{0}_SID05_00_TX{1}".format(t, i)) for i in range(3)]
                need += [("TXEID%d" % i, ", ".join("i%s_%s_TX%d" % (t, f, i) for f in (
                    "EID17_16", "EID15_14", "EID13_06", "EID05_00"))) for i in range(3)]
                need += [("sid%d / eid%d" % (j, j), ", ".join("i%s_%s_RX_F%d" % (t, f, j) for f in (
                    "SID10_00", "EID17_16", "EID15_06", "EID05_00"))) for j in range(6)]
                need += [("sidMask%d / eidMask%d" % (m, m), ", ".join("i%s_%s_RX_M%d" % (t, f, m) for f in (
                    "SID10_00", "EID17_16", "EID15_06", "EID05_00"))) for m in range(2)]
            for s, fields in need:
                places = ", ".join("`%s` %s" % (f.strip(), field_place(fam, f.strip())) for f in fields.split(","))
                rows.append((label, "`%s`" % iname, s, places))
    table(out, ["family", "instance", "setting", "claimed bit field"], rows)
    out += ["Settings the calculators read, present in the documents: UART/USART/I2C `baudRateUnits` (\"bps\", "
            "\"kbps\"), `baudRateError`; USART `highBaudEn`; timers `prescale` (texts 1:n), 8-bit timer 2 `postscale`, "
            "counters `externalFrequency`, every timer `timerFrequency`; PWM `motorPwmTimeBaseMode` (values "
            "continuousUpDown and upDownDoubleUpdate match [Uu]p[Dd]own), `timebasePwmICPrescale`, "
            "`deadTimeAPrescale`/`deadTimeBPrescale`, the error settings; SPI `prescaleA`/`prescaleB` (texts 1:n, the "
            "8-bit 1:1 entry means Timer 2); A/D `clockSource` (the last value is the RC clock), `samplePeriod`, "
            "`samplePeriodError`, `conversionPeriod` (DSP); CCP `timeBase` (value names end in the timer number), "
            "`dutyError`, the register `PR2` and the instance `8bitTimer2` with `prescale`; CAN `baud` (an edit that "
            "shows the bit rate), `propagationTimeSegment`, `phaseBufferSegmentLength`, `phaseBufferSegment2Length` "
            "(texts start with the number of time quanta), `baudRatePrescaler` (the register value in parentheses), "
            "`multiplyFcy` (\"Fcy\" or \"4Fcy\"); DCI `clockSource` (value `internal`) and `clockRate` (kHz); "
            "comparator `mode` (the text of the multiplexed mode holds a 4), voltage reference `range` (texts with 32 "
            "or 24) and `equation`.", ""]

    out += ["## Dialog controls without a setting (disabled by the binding)", "",
            "Every other setting control of every dialog finds a setting of its kind on every bundled device; "
            "`builtins/BundledDialogSettings_test.cpp` checks that on the loaded devices, with the display texts the "
            "dialogs and calculators parse, the settings of every page made per pin (ports, CN, capture, compare) "
            "and the A/D rows against the package's analog pins. A list whose hardware has one fixed behaviour (a timer "
            "without postscaler, a family without an idle mode, an 8-bit-only data format) has a one-value setting "
            "without register bits; the check boxes below stand for hardware the family does not have.", ""]
    rows = []
    for label, fam, _ in FAMILIES:
        docs = {d.name: d for d in fam.FEATURE_DOCS}
        seen = set()
        for iname, name, inst, *_ in instances(fam):
            if name in seen or name not in DIALOGS:
                continue
            seen.add(name)
            form, controls = DSP_A2D10 if name == "A2D10bit" and fam is not dev_8bit else DIALOGS[name]
            controls = controls or UART_CONTROLS
            have = setting_names(docs[name])
            if (name.startswith(("16bit", "8bit", "32bit")) or name == "RTC") and name != "16bitCounterQEI":
                have = have + ["timerPeriod"]
            missing = []
            for c in controls:
                if "{n}" in c:
                    if not any(h.startswith(c.split("{n}")[0]) and h.endswith(c.split("{n}")[1]) for h in have):
                        missing.append(c)
                elif c not in have:
                    missing.append(c)
            rows.append((label, name, form, ", ".join(missing) or "-"))
    table(out, ["family", "feature", "dialog", "controls left disabled"], rows)

    out += ["## Code templates", ""]
    for label, fam, blocks in FAMILIES:
        kinds, actions = set(), set()
        for _, _, lines in blocks:
            for ln in lines:
                kinds.add({"A": "action", "L": "label", "C": "code", "I": "include", "K": "comment"}[ln[0]])
                if ln[0] == "A":
                    actions.add(ln[1])
        out += ["- %s: `XML/%s.xml`, %d blocks (%s); line kinds: %s; action keywords: %s." % (
            label, fam.DEVICES[0]["template"], len(blocks), ", ".join(b[0] for b in blocks),
            ", ".join(sorted(kinds)), ", ".join(sorted(actions)))]
    out += ["", "The 8-bit template leaves out \"W.b_L\" and \"W.b_H\": they store a byte of the DSP working register "
            "and would put DSP instructions into 8-bit source.", ""]

    out += ["## Documents", ""]
    for _, fam, _ in FAMILIES:
        for d in fam.DEVICES:
            docs = make_assets.device_docs(fam, d)
            out.append("- %s: " % d["name"] + ", ".join("`PDF/%s.pdf` (%s)" % (k, v[0]) for k, v in docs.items()))
    out.append("")

    path = os.path.join(ROOT, "data", "NAMES.md")
    text = "\n".join(out)
    if "--check" in sys.argv:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s differs from what the tables make: run python3 tools/make_names.py"
                         % os.path.relpath(path, ROOT))
        return
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
