"""The small 16-bit DSP-capable controller sxTEQ41F2011: 28 pins, three
timers, one UART, SPI and I2C, and the family's 10-bit A/D converter, of
whose sixteen inputs the package brings out AN0 to AN5, AN8 and AN9.

It shares the family's feature documents (tools/dev_dsp.py) and has a
register set, interrupts, packages, A/D converter document and code
template of its own."""

import dev_dsp
import templates
from pxgen import F, Register, PackagePin, feature_entry_maker

NAME = "sxTEQ41F2011"

# ------------------------------------------------------------------ pins

POWER = {"VDD", "VSS", "AVDD", "AVSS", "MCLR"}

PINS_28 = [
    # left side, top to bottom (1-14)
    "MCLR", "AN0/VREF+/CN2/RB0", "AN1/VREF-/CN3/RB1", "AN2/SS1/LVDIN/CN4/RB2", "AN3/CN5/RB3",
    "AN4/CN6/RB4", "AN5/CN7/RB5", "VSS", "OSC1/CLKI", "OSC2/CLKO/RC15",
    "EMUD1/SOSCI/T2CK/U1ARX/CN1/RC13", "EMUC1/SOSCO/T1CK/U1ATX/CN0/RC14", "VDD", "EMUD2/INT2/RD1",
    # right side, bottom to top (15-28)
    "EMUC2/INT1/RD0", "T3CK/INT0/RE8", "EMUC/SCK1/SCL/RF6", "EMUD/SDI1/SDA/RF7", "SDO1/U1TX/RF3",
    "U1RX/RF2", "VSS", "VDD", "PGD/AN9/RB9", "PGC/AN8/RB8",
    "AVSS", "AVDD", "CN17/RF4", "CN18/RF5",
]

# The analog inputs the package brings out; the converter has sixteen.
INPUTS = [0, 1, 2, 3, 4, 5, 8, 9]


def _package(kind, **geometry):
    return dict(type=kind, pins=[PackagePin(i + 1, s, s not in POWER) for i, s in enumerate(PINS_28)], sides=2,
                **geometry)


# Two packages with one pinout: the plastic dual-in-line and the small outline.
PACKAGES = {
    "SPDIP28": _package("SPDIP", W=416, H=470, leftTopY=71, topLeftX=0, pinSpacing=14, pinHeight=24, pinWidth=14),
    "SOIC28": _package("SOIC", W=380, H=440, leftTopY=44, topLeftX=0, pinSpacing=12, pinHeight=24, pinWidth=14),
}

# ------------------------------------------------------------- interrupts

# The family's interrupts of the peripherals this device has, in the
# family's order; the position is the interrupt number.
SOURCES = {"INT0", "INT1", "INT2", "T1", "T2", "T3", "SPI1", "U1RX", "U1TX", "ADC", "NVM", "SI2C", "MI2C", "CN", "LVD"}
IRQS = [irq for irq in dev_dsp.IRQS if irq[0] in SOURCES]

INTERRUPTS = dev_dsp.interrupts(IRQS)

# ------------------------------------------------------------- registers


def _adc10_regs():
    """The 10-bit converter: four sample and hold channels, CH0 with its own
    input multiplexer, CH1 to CH3 on fixed input triples."""
    return [
        Register("ADCBUF0", "0x0280", 0, [F("ADCBUF0", 0, 15, "Conversion result 0")]),
        Register("ADCON1", "0x02A0", 0, [
            F("ADON", 15, desc="Converter on"), F("ADSIDL", 13, desc="Stop in idle"),
            F("FORM", 8, 9, "Output format"), F("SSRC", 5, 7, "Conversion trigger source"),
            F("SIMSAM", 3, desc="Sample the channels simultaneously"), F("ASAM", 2, desc="Automatic sampling"),
            F("SAMP", 1, desc="Sampling"), F("DONE", 0, desc="Conversion done")]),
        Register("ADCON2", "0x02A2", 0, [
            F("VCFG", 13, 15, "Voltage references"), F("CSCNA", 10, desc="Scan inputs"),
            F("CHPS", 8, 9, "Channels converted: 00 CH0, 01 CH0 and CH1, 1x CH0 to CH3"),
            F("BUFS", 7, desc="Buffer half being filled (read only)"),
            F("SMPI", 2, 5, "Conversions per interrupt minus one"), F("BUFM", 1, desc="Split buffer"),
            F("ALTS", 0, desc="Alternate sample A and B")]),
        Register("ADCON3", "0x02A4", 0, [
            F("SAMC", 8, 12, "Auto sample time in Tad"), F("ADRC", 7, desc="Internal RC clock"),
            F("ADCS", 0, 5, "Conversion clock select")]),
        Register("ADCHS", "0x02A6", 0, [
            F("CH123NB", 14, 15, "Sample B negative input of CH1 to CH3"),
            F("CH123SB", 13, desc="Sample B positive inputs of CH1 to CH3"),
            F("CH0NB", 12, desc="Sample B negative input"), F("CH0SB", 8, 11, "Sample B positive input"),
            F("CH123NA", 6, 7, "Sample A negative input of CH1 to CH3"),
            F("CH123SA", 5, desc="Sample A positive inputs of CH1 to CH3"),
            F("CH0NA", 4, desc="Sample A negative input"), F("CH0SA", 0, 3, "Sample A positive input")]),
        Register("ADPCFG", "0x02A8", 0, [F("PCFG%d" % n, n, desc="AN%d digital" % n) for n in range(16)]),
        Register("ADCSSL", "0x02AA", 0, [F("CSSL%d" % n, n, desc="Scan AN%d" % n) for n in range(16)]),
    ]


UNUSED_CORE_ADDR = dev_dsp.UNUSED_CORE_ADDR

SFR_GROUPS = [
    ("Core", dev_dsp.core_regs()),
    ("Interrupts", dev_dsp.interrupt_control_regs(IRQS, 3)),
    ("CN", dev_dsp.cn_regs()),
    ("Timers", dev_dsp.timer_regs(range(1, 4))),
    ("SPI", dev_dsp.spi_regs((1,))),
    ("I2C", dev_dsp.i2c_regs()),
    ("UART", dev_dsp.uart_regs((1,))),
    ("ADC", _adc10_regs()),
    ("Ports", dev_dsp.port_regs("BCDEF")),
    ("System", dev_dsp.system_regs()),
]

DCR = dev_dsp.DCR

# -------------------------------------------------------------- features

FEATURE_DOCS = [dev_dsp.oscillator(), dev_dsp.dsp_engine(), dev_dsp.io_port(), dev_dsp.change_notification(),
                dev_dsp.rtc(), dev_dsp.timer16(), dev_dsp.timer32(2), dev_dsp.timer16("sync"), dev_dsp.timer16("async"),
                dev_dsp.spi(), dev_dsp.i2c(), dev_dsp.uart(),
                dev_dsp.adc(NAME + "_ADC10", "A2D10bit", INPUTS, ten_bit=True, pwm_trigger=False),
                dev_dsp.brownout(), dev_dsp.lvd(), dev_dsp.watchdog()]

_f = feature_entry_maker(FEATURE_DOCS)

FEATURE_SECTIONS = [
    ("required", [
        ("system", "Oscillator", "Oscillator", [_f("Oscillator", "", "Oscillator", "Oscillator")]),
        ("io", "IOPorts", "I/O Ports",
         [_f("IOPort", p, "Port " + p, "IOPort") for p in "BCDEF"] + [_f("CN", "1", "CN", "IOPort")]),
        ("timers", "Timers", "Timers and Counters",
         [_f("RTC", "", "RTC", "RTC")] + [_f("16bitTimer", str(t), "16-bit Timer %d" % t, "TimerR") for t in range(1, 4)]
         + [_f("32bitTimer2", "", "32-bit Timer 2/3", "TimerR"), _f("16bitAsyncCounter", "1", "Async Counter 1", "Counter")]
         + [_f("16bitSyncCounter", str(t), "Sync Counter %d" % t, "Counter") for t in (2, 3)]),
        ("serial", "Serial", "Serial Interfaces",
         [_f("SPI", "1", "SPI1", "SPI"), _f("I2C", "", "I2C", "I2C"), _f("UART", "1", "UART1", "Uart")]),
        ("analog", "Analog", "Analog", [_f("A2D10bit", "", "10-Bit A to D", "ADC")]),
        dev_dsp.reset_group(_f),
    ]),
    dev_dsp.optional_section(_f),
]

DEVICES = [
    dict(name=NAME, rev="A2", type="16-bit DSC", family="sxTEQ41F", ram=1024, flash=12288, eeprom=1024,
         ranges=[("-40C to +85C (Industrial)", [("4.5V to 5.5V", ["DC to 30 MIPS"]),
                                                ("3.0V to 3.6V", ["DC to 20 MIPS"])]),
                 ("-40C to +125C (Extended)", [("4.5V to 5.5V", ["DC to 20 MIPS"])])],
         package="SPDIP28", packages=["SPDIP28", "SOIC28"],
         docs=dict(dataSheet=NAME + "_DataSheet", errata=NAME + "_Errata",
                   programRef="sxTEQ41F_ProgrammersReference", familyRef="sxTEQ41F_FamilyReference"),
         template=NAME + "_CodeTemplate", registers=NAME + "_Registers", interrupts=NAME + "_Interrupts",
         pins_word=NAME),
]

# The family's code template without the steps of the registers this device lacks.
TEMPLATE = templates.for_registers(templates.DSP, {r.name for _, regs in SFR_GROUPS for r in regs} | {r.name for r in DCR},
                                   {"ADC": "10-bit A/D converter", "Timers": "Timers 1 to 3"})
