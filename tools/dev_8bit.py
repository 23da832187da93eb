"""The 8-bit controllers TEQ27F452 (flash) and TEQ27C452 (one-time
programmable): one silicon, so both device files link the same documents.

Registers are 8 bits wide; like every register of the model they are held as
16-bit values whose high byte stays 0.  16-bit quantities (timer periods, the
CCP compare registers) are one 16-bit register whose bytes the code template
writes as name + "L" and name + "H"."""

from pxgen import (F, Register, Interrupt, PackagePin, FeatureDoc, Group, O, R, Pin, Extra,
                   CB, CK, TB, GEN, APPLY, PRIO, RANGE_CB, FIXED, no_postscaler, feature_entry_maker, interrupt_pair,
                   lvd_doc, wdt_doc)

PREFIX = "TEQ27_"
WORD = "TEQ27x452"  # leading word of the shared pin definitions and documents

POWER = {"VDD", "VSS", "MCLR/VPP", "NC"}

DIP40 = [
    # left side, top to bottom (1-20)
    "MCLR/VPP", "RA0/AN0/C1IN-", "RA1/AN1/C2IN-", "RA2/AN2/VREF-/CVREF/C2IN+", "RA3/AN3/VREF+/C1IN+",
    "RA4/T0CKI/C1OUT", "RA5/AN4/SS/LVDIN/C2OUT", "RE0/RD/AN5", "RE1/WR/AN6", "RE2/CS/AN7",
    "VDD", "VSS", "OSC1/CLKI", "OSC2/CLKO/RA6", "RC0/T1OSO/T13CKI",
    "RC1/T1OSI/CCP2", "RC2/CCP1", "RC3/SCK/SCL", "RD0/PSP0", "RD1/PSP1",
    # right side, bottom to top (21-40)
    "RD2/PSP2", "RD3/PSP3", "RC4/SDI/SDA", "RC5/SDO", "RC6/TX/CK",
    "RC7/RX/DT", "RD4/PSP4", "RD5/PSP5", "RD6/PSP6", "RD7/PSP7",
    "VSS", "VDD", "RB0/INT0", "RB1/INT1", "RB2/INT2",
    "RB3", "RB4", "RB5/PGM", "RB6/PGC", "RB7/PGD",
]

# The PLCC package by its printed pin numbers; pin 1 sits in the middle of
# the top edge.  The chip view shows the pin of data number n as n + 6, so the
# data numbers start at printed pin 7, the top of the left side.
PLCC44_PRINTED = [
    "NC", "MCLR/VPP", "RA0/AN0/C1IN-", "RA1/AN1/C2IN-", "RA2/AN2/VREF-/CVREF/C2IN+", "RA3/AN3/VREF+/C1IN+", "RA4/T0CKI/C1OUT",
    "RA5/AN4/SS/LVDIN/C2OUT", "RE0/RD/AN5", "RE1/WR/AN6", "RE2/CS/AN7", "VDD", "VSS", "OSC1/CLKI",
    "OSC2/CLKO/RA6", "RC0/T1OSO/T13CKI", "NC", "RC1/T1OSI/CCP2", "RC2/CCP1", "RC3/SCK/SCL",
    "RD0/PSP0", "RD1/PSP1", "RD2/PSP2", "RD3/PSP3", "RC4/SDI/SDA", "RC5/SDO", "RC6/TX/CK", "NC",
    "RC7/RX/DT", "RD4/PSP4", "RD5/PSP5", "RD6/PSP6", "RD7/PSP7", "VSS", "VDD", "RB0/INT0",
    "RB1/INT1", "RB2/INT2", "NC", "RB3", "RB4", "RB5/PGM", "RB6/PGC", "RB7/PGD",
]
PLCC_OFFSET = 6


def _plcc_pins():
    pins = []
    for n in range(1, 45):
        printed = (n + PLCC_OFFSET - 1) % 44 + 1
        spec = PLCC44_PRINTED[printed - 1]
        pins.append(PackagePin(n, spec, spec not in POWER))
    return pins


PACKAGES = {
    "DIP40": dict(type="DIP", pins=[PackagePin(i + 1, s, s not in POWER) for i, s in enumerate(DIP40)],
                  sides=2, W=400, H=510, leftTopY=36, topLeftX=0, pinSpacing=10, pinHeight=24, pinWidth=12),
    "PLCC44": dict(type="PLCC", pins=_plcc_pins(), sides=4, W=480, H=480,
                   leftTopY=82, topLeftX=82, pinSpacing=14, pinHeight=20, pinWidth=16),
}

# ------------------------------------------------------------- interrupts

# (source, instance, kind, name, enable register, enable bit, priority register, priority bit)
IRQS = [
    ("INT0", "1", "extern", "External Interrupt 0", "INTCON", 4, "INTCON3", 5),
    ("INT1", "2", "extern", "External Interrupt 1", "INTCON3", 3, "INTCON3", 6),
    ("INT2", "3", "extern", "External Interrupt 2", "INTCON3", 4, "INTCON3", 7),
    ("TMR0", "0", "periph", "Timer 0 Overflow", "INTCON", 5, "INTCON2", 2),
    ("RB", "1", "CN", "Port B Change", "INTCON", 3, "INTCON2", 0),
    ("TMR1", "1", "periph", "Timer 1 Overflow", "PIE1", 0, "IPR1", 0),
    ("TMR2", "2", "periph", "Timer 2 Match", "PIE1", 1, "IPR1", 1),
    ("CCP1", "1", "periph", "CCP 1", "PIE1", 2, "IPR1", 2),
    ("SSP", "1", "periph", "Synchronous Serial Port", "PIE1", 3, "IPR1", 3),
    ("U1TX", "1", "periph", "USART Transmit", "PIE1", 4, "IPR1", 4),
    ("U1RX", "1", "periph", "USART Receive", "PIE1", 5, "IPR1", 5),
    ("AD", "1", "periph", "A/D Conversion Done", "PIE1", 6, "IPR1", 6),
    ("PSP", "1", "periph", "Parallel Slave Port", "PIE1", 7, "IPR1", 7),
    ("CCP2", "2", "periph", "CCP 2", "PIE2", 0, "IPR2", 0),
    ("TMR3", "3", "periph", "Timer 3 Overflow", "PIE2", 1, "IPR2", 1),
    ("LVD", "1", "periph", "Low Voltage Detect", "PIE2", 2, "IPR2", 2),
    ("BCL", "1", "periph", "I2C Bus Collision", "PIE2", 3, "IPR2", 3),
    ("EE", "1", "NVM", "EEPROM Write Complete", "PIE2", 4, "IPR2", 4),
    ("CM", "1", "periph", "Comparator Change", "PIE2", 6, "IPR2", 6),
]

INTERRUPTS = [Interrupt(src, inst, kind, name, n, n + 1, "0x000008")
              for n, (src, inst, kind, name, *_) in enumerate(IRQS)]


def _irq_fields(reg, suffix, which):
    out = []
    for src, inst, _, name, er, eb, pr, pb in IRQS:
        r, b = (er, eb) if which == "enable" else (pr, pb)
        if r == reg:
            out.append(F(src + suffix, b, desc=name + (" enable" if which == "enable" else " priority"),
                         instance=inst))
    return out


def _flags(reg_enable):
    return [F(f.key[:-2] + "IF", f.lo, desc=f.desc.replace("enable", "flag"), instance=f.instance)
            for f in _irq_fields(reg_enable, "IE", "enable")]


# ------------------------------------------------------------- registers

PORTS = {"A": (0xF80, 0xF89, 0xF92, 0x7F), "B": (0xF81, 0xF8A, 0xF93, 0xFF), "C": (0xF82, 0xF8B, 0xF94, 0xFF),
         "D": (0xF83, 0xF8C, 0xF95, 0xFF), "E": (0xF84, 0xF8D, 0xF96, 0x07)}


def _port_regs():
    regs = []
    for p, (port, lat, tris, bits) in PORTS.items():
        width = bits.bit_length()
        regs.append(Register("PORT" + p, "0x%03X" % port, 0,
                             [F("R%s%d" % (p, b), b, desc="R%s%d pin level" % (p, b)) for b in range(8)], p))
        regs.append(Register("LAT" + p, "0x%03X" % lat, 0,
                             [F("LAT%d" % b, b, desc="R%s%d output latch" % (p, b)) for b in range(8)], p))
        fields = [F("TRIS%d" % b, b, desc="R%s%d is an input" % (p, b)) for b in range(8)]
        if p == "E":
            fields = fields[:width] + [F("IBF", 7, desc="Input buffer full", instance="1"),
                                       F("OBF", 6, desc="Output buffer full", instance="1"),
                                       F("IBOV", 5, desc="Input buffer overflow", instance="1"),
                                       F("PSPMODE", 4, desc="Parallel slave port mode", instance="1")]
        regs.append(Register("TRIS" + p, "0x%03X" % tris, bits, fields, p))
    return regs


# A gap in the core registers, listed as the register documents list reserved space.
UNUSED_CORE_ADDR = "0xFD4"

SFR_GROUPS = [
    ("Core", [
        Register("RCON", "0xFD0", 0x001C, [
            F("IPEN", 7, desc="Interrupt priority levels enable"), F("RI", 4, desc="RESET instruction not executed"),
            F("TO", 3, desc="Watchdog time-out not occurred"), F("PD", 2, desc="Power-down not occurred"),
            F("POR", 1, desc="Power-on reset not occurred"), F("BOR", 0, desc="Brown-out reset not occurred")]),
        Register("INTCFG", "0xFB9", 0, [
            F("ALTIVT", 7, desc="Vectors from the alternate table"),
            F("NSTDIS", 6, desc="High priority cannot interrupt low priority"),
            F("OVATE", 3, desc="Reserved (no accumulator on this family): keep 0"),
            F("OVBTE", 2, desc="Reserved (no accumulator on this family): keep 0"),
            F("COVTE", 1, desc="Reserved (no accumulator on this family): keep 0"),
            F("IPL210", 0, desc="CPU starts at the high priority level")]),
    ]),
    ("Interrupts", [
        Register("INTCON", "0xFF2", 0, [F("GIE", 7, desc="Global interrupt enable"),
                                        F("PEIE", 6, desc="Peripheral interrupt enable")]
                 + _irq_fields("INTCON", "IE", "enable")
                 + [F("TMR0IF", 2, desc="Timer 0 flag", instance="0"), F("INT0IF", 1, desc="INT0 flag"),
                    F("RBIF", 0, desc="Port B change flag")]),
        Register("INTCON2", "0xFF1", 0x00F5, [
            F("RBPU", 7, desc="Port B pull-ups disabled"),
            F("INT0EP", 6, desc="INT0 on falling edge", instance="1"),
            F("INT1EP", 5, desc="INT1 on falling edge", instance="2"),
            F("INT2EP", 4, desc="INT2 on falling edge", instance="3")] + _irq_fields("INTCON2", "IP", "priority")),
        Register("INTCON3", "0xFF0", 0x00C0, _irq_fields("INTCON3", "IP", "priority")
                 + [f for f in _irq_fields("INTCON3", "IE", "enable")]
                 + [F("INT2IF", 1, desc="INT2 flag", instance="3"), F("INT1IF", 0, desc="INT1 flag", instance="2")]),
        Register("PIR1", "0xF9E", 0, _flags("PIE1")),
        Register("PIE1", "0xF9D", 0, _irq_fields("PIE1", "IE", "enable")),
        Register("IPR1", "0xF9F", 0x00FF, _irq_fields("IPR1", "IP", "priority")),
        Register("PIR2", "0xFA1", 0, _flags("PIE2")),
        Register("PIE2", "0xFA0", 0, _irq_fields("PIE2", "IE", "enable")),
        Register("IPR2", "0xFA2", 0x005F, _irq_fields("IPR2", "IP", "priority")),
    ]),
    ("Timers", [
        Register("T0CON", "0xFD5", 0x00FF, [
            F("TMR0ON", 7, desc="Timer 0 on"), F("T08BIT", 6, desc="8-bit mode"), F("T0CS", 5, desc="Count T0CKI pin"),
            F("T0SE", 4, desc="Count falling edges"), F("PSA", 3, desc="Prescaler not assigned"),
            F("T0PS", 0, 2, "Prescale select")], "0"),
        Register("TMR0", "0xFD6", 0, [F("TMR0", 0, 15, "Timer 0 count")], "0"),
        Register("PR0", "0xFB6", 0xFFFF, [F("PR", 0, 15, "Timer 0 period")], "0"),
        Register("T1CON", "0xFCD", 0, [
            F("RD16", 7, desc="16-bit read/write"), F("T1RUN", 6, desc="Clock from Timer 1 oscillator"),
            F("T1CKPS", 4, 5, "Prescale"), F("T1OSCEN", 3, desc="Timer 1 oscillator enable"),
            F("T1SYNC", 2, desc="Do not synchronise external clock"), F("TMR1CS", 1, desc="External clock"),
            F("TMR1ON", 0, desc="Timer 1 on")], "1"),
        Register("TMR1", "0xFCE", 0, [F("TMR1", 0, 15, "Timer 1 count")], "1"),
        Register("PR1", "0xFB7", 0xFFFF, [F("PR", 0, 15, "Timer 1 period")], "1"),
        Register("T2CON", "0xFCA", 0, [F("T2OUTPS", 3, 6, "Postscale"), F("TMR2ON", 2, desc="Timer 2 on"),
                                       F("T2CKPS", 0, 1, "Prescale")], "2"),
        Register("TMR2", "0xFCC", 0, [F("TMR2", 0, 7, "Timer 2 count")], "2"),
        Register("PR2", "0xFCB", 0x00FF, [F("PR", 0, 7, "Timer 2 period")], "2"),
        Register("T3CON", "0xFB1", 0, [
            F("RD16", 7, desc="16-bit read/write"), F("T3CCP2", 6, desc="CCP time base select, bit 2"),
            F("T3CKPS", 4, 5, "Prescale"), F("T3CCP1", 3, desc="CCP time base select, bit 1"),
            F("T3SYNC", 2, desc="Do not synchronise external clock"), F("TMR3CS", 1, desc="External clock"),
            F("TMR3ON", 0, desc="Timer 3 on")], "3"),
        Register("TMR3", "0xFB2", 0, [F("TMR3", 0, 15, "Timer 3 count")], "3"),
        Register("PR3", "0xFB8", 0xFFFF, [F("PR", 0, 15, "Timer 3 period")], "3"),
    ]),
    ("CCP", [
        Register("CCP1CON", "0xFBD", 0, [F("DC1B10", 4, 5, "PWM duty cycle bits 1:0"), F("CCP1M", 0, 3, "Mode")], "1"),
        Register("CCPR1", "0xFBE", 0, [F("CCPR1L", 0, 7, "Compare/duty low byte"),
                                       F("CCPR1H", 8, 15, "Compare high byte")], "1"),
        Register("CCP2CON", "0xFBA", 0, [F("DC2B10", 4, 5, "PWM duty cycle bits 1:0"), F("CCP2M", 0, 3, "Mode")], "2"),
        Register("CCPR2", "0xFBB", 0, [F("CCPR2L", 0, 7, "Compare/duty low byte"),
                                       F("CCPR2H", 8, 15, "Compare high byte")], "2"),
    ]),
    ("MSSP", [
        Register("SSPSTAT", "0xFC7", 0, [F("SMP", 7, desc="Sample at end / slew control off"),
                                         F("CKE", 6, desc="Clock edge / SMBus levels"), F("DA", 5, desc="Data or address"),
                                         F("P", 4, desc="Stop seen"), F("S", 3, desc="Start seen"),
                                         F("RW", 2, desc="Read or write"), F("UA", 1, desc="Update address"),
                                         F("BF", 0, desc="Buffer full")]),
        Register("SSPCON1", "0xFC6", 0, [F("WCOL", 7, desc="Write collision"), F("SSPOV", 6, desc="Receive overflow"),
                                         F("SSPEN", 5, desc="Port enable"), F("CKP", 4, desc="Clock polarity / release"),
                                         F("SSPM", 0, 3, "Port mode"),
                                         F("SSPMS", 2, 3, "SPI: 00 master, 01 slave with SS, 11 slave"),
                                         F("SSPCK", 0, 1, "SPI master clock: Fosc/4, /16, /64, Timer 2")]),
        Register("SSPCON2", "0xFC5", 0, [F("GCEN", 7, desc="General call enable"), F("ACKSTAT", 6, desc="Acknowledge status"),
                                         F("ACKDT", 5, desc="Acknowledge data"), F("ACKEN", 4, desc="Acknowledge sequence"),
                                         F("RCEN", 3, desc="Receive enable"), F("PEN", 2, desc="Stop condition"),
                                         F("RSEN", 1, desc="Repeated start"), F("SEN", 0, desc="Start / clock stretch")]),
        Register("SSPADD", "0xFC8", 0, [F("I2CBRG", 0, 7, "Master baud rate reload"),
                                        F("I2CADD", 0, 7, "Slave address")]),
        Register("SSPBUF", "0xFC9", 0, [F("SSPBUF", 0, 7, "Buffer")]),
    ]),
    ("USART", [
        Register("TXSTA", "0xFAC", 0x0002, [F("CSRC", 7, desc="Master (internal clock)"), F("TX9", 6, desc="9-bit transmit"),
                                            F("TXEN", 5, desc="Transmit enable"), F("SYNC", 4, desc="Synchronous mode"),
                                            F("BRGH", 2, desc="High baud rate"), F("TRMT", 1, desc="Shift register empty"),
                                            F("TX9D", 0, desc="Ninth transmit bit")], "1"),
        Register("RCSTA", "0xFAB", 0, [F("SPEN", 7, desc="Serial port enable"), F("RX9", 6, desc="9-bit receive"),
                                       F("SREN", 5, desc="Single receive"), F("CREN", 4, desc="Continuous receive"),
                                       F("ADDEN", 3, desc="Address detect"), F("FERR", 2, desc="Framing error"),
                                       F("OERR", 1, desc="Overrun"), F("RX9D", 0, desc="Ninth receive bit")], "1"),
        Register("SPBRG", "0xFAF", 0, [F("U1BRG", 0, 7, "Baud rate generator")], "1"),
        Register("TXREG", "0xFAD", 0, [F("TXREG", 0, 7, "Transmit register")], "1"),
        Register("RCREG", "0xFAE", 0, [F("RCREG", 0, 7, "Receive register")], "1"),
    ]),
    ("ADC", [
        Register("ADCON0", "0xFC2", 0, [F("CHS", 3, 5, "Channel select"), F("GO", 2, desc="Conversion in progress"),
                                        F("ADON", 0, desc="Converter on")]),
        Register("ADCON1", "0xFC1", 0, [F("VCFG1", 5, desc="Negative reference is VREF-"),
                                        F("VCFG0", 4, desc="Positive reference is VREF+"),
                                        F("PCFG", 0, 3, "Analog pin configuration")]),
        Register("ADCON2", "0xFC0", 0, [F("ADFM", 7, desc="Right justified result"),
                                        F("SAMC", 3, 5, "Acquisition time in Tad"), F("ADCS", 0, 2, "Conversion clock")]),
        Register("ADRES", "0xFC3", 0, [F("ADRES", 0, 15, "Conversion result")]),
    ]),
    ("Comparator", [
        Register("CMCON", "0xFB4", 0x0007, [
            F("C2OUT", 7, desc="Comparator 2 output (read only)"), F("C1OUT", 6, desc="Comparator 1 output (read only)"),
            F("C2INV", 5, desc="Comparator 2 output inverted"), F("C1INV", 4, desc="Comparator 1 output inverted"),
            F("CIS", 3, desc="Input switch: VIN- on RA3 and RA2"), F("CM", 0, 2, "Comparator mode")]),
        Register("CVRCON", "0xFB5", 0, [
            F("CVREN", 7, desc="Reference enable"), F("CVROE", 6, desc="Reference output on the CVREF pin"),
            F("CVRR", 5, desc="Low range (1/24 steps)"), F("CVRSS", 4, desc="Source is VREF+ - VREF-"),
            F("CVR", 0, 3, "Reference value")]),
    ]),
    ("Ports", _port_regs()),
    ("System", [
        Register("OSCCON", "0xFD3", 0, [F("SCS", 0, desc="Clock from Timer 1 oscillator")]),
        Register("LVDCON", "0xFD2", 0x0005, [F("IRVST", 5, desc="Reference stable"), F("LVDEN", 4, desc="Detect enable"),
                                             F("LVDL", 0, 3, "Detect limit")]),
        Register("WDTCON", "0xFD1", 0, [F("SWDTEN", 0, desc="Software watchdog enable")]),
        Register("EECON1", "0xFA6", 0, [F("EEPGD", 7, desc="Program memory access"), F("WREN", 2, desc="Write enable"),
                                        F("WR", 1, desc="Write"), F("RD", 0, desc="Read")]),
    ]),
]

DCR = [
    Register("CONFIG1H", "0x300001", 0x0027, [F("OSCSEN", 5, desc="Clock switching disabled"),
                                              F("FOSC", 0, 2, "Oscillator mode")]),
    Register("CONFIG2L", "0x300002", 0x000F, [F("BORV", 2, 3, "Brown-out voltage"), F("BOREN", 1, desc="Brown-out reset"),
                                              F("PWRTEN", 0, desc="Power-up timer disabled")]),
    Register("CONFIG2H", "0x300003", 0x000F, [F("WDTPS", 1, 3, "Watchdog postscale"), F("WDTEN", 0, desc="Watchdog always on")]),
    Register("CONFIG3H", "0x300005", 0x0001, [F("CCP2MX", 0, desc="CCP2 on RC1")]),
    Register("CONFIG4L", "0x300006", 0x0085, [F("DEBUG", 7, desc="Background debugger disabled"),
                                              F("LVP", 2, desc="Low-voltage programming"), F("STVREN", 0, desc="Stack reset")]),
]


# -------------------------------------------------------------- features

def oscillator():
    return FeatureDoc(PREFIX + "Oscillator", "Oscillator", [
        Group("clock", "Clock", [
            TB("clockFreq", "Hardware Clock Frequency (MHz):"),
            GEN("fcy", "Fcy (MHz):"),
            CK("showAdvanced", "View Advanced Oscillator Settings"),
            CB("clockSource", "Clock Source (at startup):",
               O("primary", "Primary Oscillator", R("SCS", 0), Pin("OSC1", "Input")),
               O("timer1", "Timer 1 Oscillator (32.768 kHz)", R("SCS", 1), Pin("T1OSI", "Input"),
                 Pin("T1OSO", "Output"))),
            CB("useClockDivider", "Clock Divide:", O("div1", "divide by 1")),
            CK("aux32Khz", "Aux. 32KHz Oscillator Enabled", on=[R("T1OSCEN", 1, instance="1")],
               off=[R("T1OSCEN", 0, instance="1")]),
            CB("primaryMode", "Primary Mode Select/OSC2 Pin:",
               O("hs", "HS", R("FOSC", 0b010), Pin("OSC2", "Output")),
               O("hsPll4", "HS w/PLL x4", R("FOSC", 0b110), Pin("OSC2", "Output")),
               O("xt", "XT", R("FOSC", 0b001), Pin("OSC2", "Output")),
               O("lp", "LP", R("FOSC", 0b000), Pin("OSC2", "Output")),
               O("ec", "EC (OSC2 is Fosc/4)", R("FOSC", 0b100), Pin("OSC2", "Output")),
               O("ecio", "EC (OSC2 is RA6)", R("FOSC", 0b101)),
               O("rc", "RC (OSC2 is Fosc/4)", R("FOSC", 0b011), Pin("OSC2", "Output")),
               O("rcio", "RC (OSC2 is RA6)", R("FOSC", 0b111))),
            CK("clockSwitching", "Enable Clock Switching", on=[R("OSCSEN", 0)], off=[R("OSCSEN", 1)]),
        ]),
    ])


def io_port():
    return FeatureDoc(PREFIX + "IOPort", "IOPort", [Group("portPins", "Port Pin Settings", [
        CB("dataDirection%indexControl%", "Data Direction %indexControl%",
           O("notUsed", "Not used"),
           O("input", "Input", Pin("R%instance%%indexControl%", "Input"), R("TRIS%indexControl%", 1)),
           O("output", "Output", Pin("R%instance%%indexControl%", "Output"), R("TRIS%indexControl%", 0)),
           copies=7),
        CB("initialValue%indexControl%", "Initial Value %indexControl%",
           O("low", "Low (0)", R("LAT%indexControl%", 0)), O("high", "High (1)", R("LAT%indexControl%", 1)),
           copies=7),
    ])])


T0_PRESCALE = [("1:1", [R("PSA", 1)])] + [("1:%d" % (2 << v), [R("PSA", 0), R("T0PS", v)]) for v in range(8)]


def timer0(name, eight_bit, counter):
    enable_claims = [R("T08BIT", 1 if eight_bit else 0), R("T0CS", 1 if counter else 0)]
    settings = [
        CK("enable", "Enable on Startup", on=[R("TMR0ON", 1)] + enable_claims, off=[R("TMR0ON", 0)] + enable_claims),
        CB("prescale", "Timer Clock Prescale:", *[O("prescale%s" % t.split(":")[1], t, *c) for t, c in T0_PRESCALE]),
        no_postscaler(),
        GEN("timerFrequency", "Timer Frequency:"),
        _no_idle(),
    ]
    if counter:
        settings += [
            TB("externalFrequency", "Ext. Source Frequency:"),
            CB("sourceEdge", "Source Edge:", O("rising", "Rising edge", R("T0SE", 0), Pin("T0CKI", "Input")),
               O("falling", "Falling edge", R("T0SE", 1), Pin("T0CKI", "Input"))),
        ]
    kind = "Counter" if counter else "Timer"
    return FeatureDoc(PREFIX + "%s%s0" % ("8bit" if eight_bit else "16bit", kind), name, [
        Group("operational", "Operational Settings", settings),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "TMR%instance%")]),
    ])


def timer16(name, counter):
    pres = [O("prescale%d" % (1 << v), "1:%d" % (1 << v), R("T%instance%CKPS", v)) for v in range(4)]
    on = [R("TMR%instance%ON", 1), R("TMR%instance%CS", 1 if counter else 0)]
    off = [R("TMR%instance%ON", 0), R("TMR%instance%CS", 1 if counter else 0)]
    settings = [
        CK("enable", "Enable on Startup", on=on + ([R("T%instance%SYNC", 1), Pin("T13CKI", "Input")] if counter else []),
           off=off),
        CB("prescale", "Timer Clock Prescale:", *pres),
        no_postscaler(),
        GEN("timerFrequency", "Timer Frequency:"),
        _no_idle(),
    ]
    if counter:
        settings += [TB("externalFrequency", "Ext. Source Frequency:"),
                     CB("sourceEdge", "Source Edge:", O("rising", "Rising edge"))]
    return FeatureDoc(PREFIX + ("AsyncCounter16" if counter else "Timer16"), name, [
        Group("operational", "Operational Settings", settings),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "TMR%instance%")]),
    ])


def timer8():
    return FeatureDoc(PREFIX + "Timer8", "8bitTimer", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("TMR%instance%ON", 1)], off=[R("TMR%instance%ON", 0)]),
            CB("prescale", "Timer Clock Prescale:",
               *[O("prescale%d" % d, "1:%d" % d, R("T%instance%CKPS", v)) for v, d in ((0, 1), (1, 4), (2, 16))]),
            CB("postscale", "Postscale:",
               *[O("postscale%d" % (v + 1), "1:%d" % (v + 1), R("T%instance%OUTPS", v)) for v in range(16)]),
            GEN("timerFrequency", "Timer Frequency:"),
            _no_idle(),
        ]),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "TMR%instance%")]),
    ])


def _no_idle():
    """The family has no idle mode: its peripherals run whenever the CPU clock does."""
    return FIXED("operateDuringIdle", "CPU Idle Operation", "continue", "Continue in Idle")


def _ccp_common():
    return [*interrupt_pair("", "CCP%instance%")]


def ccp_pwm():
    return FeatureDoc(PREFIX + "CCPPWM", "CCPPWM", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("CCP%instance%M", 0b1100), Pin("CCP%instance%", "Output")],
               off=[R("CCP%instance%M", 0)]),
            CB("timeBase", "Time Base", O("timer2", "Timer 2")),
            TB("desiredDuty", "Desired Duty:"),
            GEN("dutyError", "Duty Error:"),
        ] + _ccp_common()),
    ])


def ccp_capture():
    modes = [("disabled", "Capture disabled", 0), ("everyFalling", "Every falling edge", 0b0100),
             ("everyRising", "Every rising edge", 0b0101), ("every4th", "Every 4th rising edge", 0b0110),
             ("every16th", "Every 16th rising edge", 0b0111)]
    return FeatureDoc(PREFIX + "CCPIC", "CCPIC", [
        Group("operational", "Operational Settings", [
            CB("mode", "Mode:", *[O(n, t, R("CCP%instance%M", v), *([Pin("CCP%instance%", "Input")] if v else []))
                                  for n, t, v in modes]),
            CB("timeBase", "Time base:", O("timer1", "Timer 1"), O("timer3", "Timer 3")),
        ] + _ccp_common()),
    ])


def ccp_compare():
    modes = [("disabled", "Compare disabled", 0, False), ("setHigh", "Drive pin high on match", 0b1000, True),
             ("setLow", "Drive pin low on match", 0b1001, True), ("softInt", "Software interrupt only", 0b1010, False),
             ("specialEvent", "Special event trigger", 0b1011, False)]
    return FeatureDoc(PREFIX + "CCPOC", "CCPOC", [
        Group("operational", "Operational Settings", [
            CB("mode", "Mode:", *[O(n, t, R("CCP%instance%M", v), *([Pin("CCP%instance%", "Output")] if p else []))
                                  for n, t, v, p in modes]),
            CB("timeBase", "Time base:", O("timer1", "Timer 1"), O("timer3", "Timer 3")),
            TB("compareValue", "Compare Value: "),
        ] + _ccp_common()),
    ])


def usart():
    return FeatureDoc(PREFIX + "USART", "USART", [
        Group("communication", "Communication Settings", [
            CK("enable", "Enable on Startup", on=[R("SPEN", 1), R("SYNC", 0), Pin("RX", "Input")],
               off=[R("SPEN", 0)]),
            TB("baudRate", "Baud Rate:", extras=[Extra("codeGen", {"type": "switch"})]),
            CB("baudRateUnits", "Units", O("bps", "bps"), O("kbps", "kbps")),
            GEN("baudRateError", "% Error:"),
            CB("dataBits", "Data Bits:", O("eight", "8", R("RX9", 0), R("TX9", 0)), O("nine", "9", R("RX9", 1), R("TX9", 1))),
            # One stop bit and no parity generator: a ninth bit is the program's.
            FIXED("stopBits", "Stop Bits:", "one", "1"),
            FIXED("parity", "Parity:", "none", "None"),
            FIXED("operateDuringSleep", "CPU Sleep Operation", "sleep", "Sleep with the CPU"),
            _no_idle(),
            CK("highBaudEn", "High Baud Rate", on=[R("BRGH", 1)], off=[R("BRGH", 0)]),
            CB("masterSlave", "Clock Source:", O("master", "Master (internal clock)", R("CSRC", 1)),
               O("slave", "Slave (clock from CK pin)", R("CSRC", 0))),
        ]),
        Group("receiver", "Receiver", [
            CK("addressDetectMode", "Enable Address Detect Mode", on=[R("ADDEN", 1)], off=[R("ADDEN", 0)]),
            CK("receiverInterruptEnable", "Enable Interrupt on Startup", on=[R("U%instance%RXIE", 1)],
               off=[R("U%instance%RXIE", 0)]),
            PRIO("receiverInterruptPriority", "U%instance%RXIP"),
            FIXED("receiverInterruptConfig", "Generate Int on buffersize:", "oneChar", "1 character"),
            CK("singleRxMode", "Enable Single Receive", on=[R("SREN", 1)], off=[R("SREN", 0)]),
            CB("receiverMode", "Receiver Mode:", O("continuous", "Continuous receive", R("CREN", 1)),
               O("off", "Receiver off", R("CREN", 0))),
        ]),
        Group("transmitter", "Transmitter", [
            CK("transmitEnable", "Enable Transmit", on=[R("TXEN", 1), Pin("TX", "Output")], off=[R("TXEN", 0)]),
            CK("transmitInterruptEnable", "Enable Interrupt on Startup", on=[R("U%instance%TXIE", 1)],
               off=[R("U%instance%TXIE", 0)]),
            PRIO("transmitInterruptPriority", "U%instance%TXIP"),
            FIXED("transmitInterruptConfig", "Generate Int on buffersize:", "empty", "Buffer empty"),
        ]),
    ])


def spi():
    return FeatureDoc(PREFIX + "SPI", "SPI", [
        Group("communication", "Communication Settings", [
            CK("enable", "Enable on Startup", on=[R("SSPEN", 1), Pin("SCK", "Output"), Pin("SDI", "Input")],
               off=[R("SSPEN", 0)]),
            CK("enableSDOx", "Enable data output on SDOx pin", on=[Pin("SDO", "Output")], off=[], default_enable=True),
            _no_idle(),
            FIXED("dataFormat", "Data Format:", "byte", "8-bit (byte)"),
            CB("idleClockState", "Idle Clock Parity:", O("low", "Idle low", R("CKP", 0)), O("high", "Idle high", R("CKP", 1))),
            CB("transmitClockEdge", "Transmission Clock Edge:",
               O("idleToActive", "Idle to active", R("CKE", 0)), O("activeToIdle", "Active to idle", R("CKE", 1))),
            CB("SPIMode", "SPI Mode (Clock/Framing/Slave Select):", O("master", "Master", R("SSPMS", 0)),
               O("slaveSS", "Slave with slave select", R("SSPMS", 1), Pin("SS", "Input")),
               O("slave", "Slave, no slave select", R("SSPMS", 3))),
        ]),
        Group("master", "Master", [
            CB("dataInputPhase", "Data Input Sample Instant:", O("middle", "Middle of output time", R("SMP", 0)),
               O("end", "End of output time", R("SMP", 1))),
            GEN("baudRate", "SPI Baud Rate:"),
            CB("prescaleA", "Primary Prescaler:", O("fosc4", "1:4", R("SSPCK", 0)), O("fosc16", "1:16", R("SSPCK", 1)),
               O("fosc64", "1:64", R("SSPCK", 2)), O("timer2", "1:1", R("SSPCK", 3))),
            CB("prescaleB", "Secondary Prescaler:", O("none", "1:1")),
        ]),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "SSP")]),
    ])


def i2c():
    modes = [("masterFcy", "Master, Fcy clock", 0b1000), ("masterFirmware", "Master, Firmware controlled", 0b1011),
             ("slave7", "Slave, 7bit", 0b0110), ("slave10", "Slave, 10bit", 0b0111),
             ("slave7StartStop", "Slave, 7bit START/STOP interrupts", 0b1110),
             ("slave10StartStop", "Slave, 10bit START/STOP interrupts", 0b1111)]
    return FeatureDoc(PREFIX + "I2C", "I2C", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("SSPEN", 1), Pin("SCL", "I/O"), Pin("SDA", "I/O")],
               off=[R("SSPEN", 0)]),
            CK("enableSlew", "Enable Slew Rate Control", on=[R("SMP", 0)], off=[R("SMP", 1)], default_enable=True),
            CK("enableInputCheck", "Enable checking of input levels", on=[R("CKE", 1)], off=[R("CKE", 0)]),
            _no_idle(),
            CK("interruptEnable", "Enable Interrupt on Startup", on=[R("SSPIE", 1), R("BCLIE", 1)],
               off=[R("SSPIE", 0), R("BCLIE", 0)]),
            PRIO("interruptPriority", "SSPIP", also=["BCLIP"]),
            CB("mode", "Mode:", *[O(n, t, R("SSPM", v)) for n, t, v in modes]),
            CK("enableSMBus", "Enable SMBus"),
        ]),
        Group("masterSettings", "Master", [
            TB("baudRate", "Baud Rate:"),
            CB("baudRateUnits", "Units", O("kbps", "kbps"), O("bps", "bps")),
            GEN("baudRateError", "% Error:"),
        ]),
        Group("slaveSettings", "Slave", [
            CB("addrLen", "Address Length:", O("seven", "7"), O("ten", "10")),
            TB("nodeAddr", "Node Address:"),
            CK("enableSWStretch", "Enable SW-controlled clock stretching", on=[R("SEN", 1)], off=[R("SEN", 0)]),
            CK("enableGCADetect", "Enable General Call Address Detect", on=[R("GCEN", 1)], off=[R("GCEN", 0)]),
            CK("enableIPMI", "Enable IPMI"),
        ]),
    ])


def adc10():
    an = lambda n: [Pin("AN%d" % i, "Input") for i in range(n)]
    return FeatureDoc(PREFIX + "ADC10", "A2D10bit", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("ADON", 1)], off=[R("ADON", 0)]),
            CB("dataOutputFormat", "Data Output Format:", O("right", "Right justified", R("ADFM", 1)),
               O("left", "Left justified", R("ADFM", 0))),
            CB("voltageRef", "Voltage Ref Sources:", O("vdd", "VDD / VSS", R("VCFG0", 0), R("VCFG1", 0)),
               O("vrefPlus", "VREF+ / VSS", R("VCFG0", 1), R("VCFG1", 0), Pin("VREF+", "Input")),
               O("external", "VREF+ / VREF-", R("VCFG0", 1), R("VCFG1", 1), Pin("VREF+", "Input"),
                 Pin("VREF-", "Input"))),
            CB("operateDuringSleep", "CPU Sleep Operation", O("stop", "Stop in Sleep"), O("continue", "Convert in Sleep (RC clock)")),
            _no_idle(),
        ]),
        Group("mode", "Mode Settings", [
            TB("samplePeriod", "Sample Period:"),
            GEN("samplePeriodError", "% Error:"),
            CB("clockSource", "Clock Source", O("fosc2", "Fosc/2", R("ADCS", 0)), O("fosc8", "Fosc/8", R("ADCS", 1)),
               O("fosc32", "Fosc/32", R("ADCS", 2)), O("fosc4", "Fosc/4", R("ADCS", 4)),
               O("fosc16", "Fosc/16", R("ADCS", 5)), O("fosc64", "Fosc/64", R("ADCS", 6)),
               O("internalRC", "Internal RC", R("ADCS", 3))),
            APPLY(),
        ]),
        Group("inputs", "A/D Input Settings", [
            CB("inputConfigured", "Configure as A/D Inputs:", O("none", "All digital", R("PCFG", 0b1111)),
               O("an0", "AN0", R("PCFG", 0b1110), *an(1)), O("an0to1", "AN0-AN1", R("PCFG", 0b1101), *an(2)),
               O("an0to4", "AN0-AN4", R("PCFG", 0b1010), *an(5)), O("an0to7", "AN0-AN7", R("PCFG", 0b0000), *an(8))),
            RANGE_CB("sampleAPosInput", "Sample A Pos. Input:", 7, "an%index%", "AN%index%",
                     [R("CHS", method="3Bit")]),
        ]),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "AD")]),
    ])


def comparator():
    """The two analog comparators; the multiplexed mode compares against the
    comparator voltage reference."""
    ins = lambda *names: [Pin(n, "Input") for n in names]
    outs = [Pin("C1OUT", "Output"), Pin("C2OUT", "Output")]
    modes = [
        ("off", "Comparators Off", 7, []),
        ("reset", "Comparators Reset", 0, ins("C1IN-", "C1IN+", "C2IN-", "C2IN+")),
        ("oneWithOutput", "1 Independent Comparator with Output", 1, ins("C1IN-", "C1IN+") + outs[:1]),
        ("twoIndependent", "2 Independent Comparators", 2, ins("C1IN-", "C1IN+", "C2IN-", "C2IN+")),
        ("twoIndependentOutputs", "2 Independent Comparators with Outputs", 3,
         ins("C1IN-", "C1IN+", "C2IN-", "C2IN+") + outs),
        ("twoCommon", "2 Common Reference Comparators", 4, ins("C1IN-", "C2IN-", "C1IN+")),
        ("twoCommonOutputs", "2 Common Reference Comparators with Outputs", 5, ins("C1IN-", "C2IN-", "C1IN+") + outs),
        ("multiplexed", "4 Inputs Multiplexed to 2 Comparators", 6, ins("C1IN-", "C1IN+", "C2IN-", "C2IN+")),
    ]
    output = lambda n: CB("outputBit%d" % n, "Comparator %d Output:" % n,
                          O("normal", "Not inverted", R("C%dINV" % n, 0)), O("inverted", "Inverted", R("C%dINV" % n, 1)))
    return FeatureDoc(PREFIX + "Comparator", "Comparator", [
        Group("operational", "Operational Settings", [
            output(1), output(2),
            CB("inputSwitch", "Comparator Input Switch:", O("ra0ra1", "C1 VIN- on RA0, C2 VIN- on RA1", R("CIS", 0)),
               O("ra3ra2", "C1 VIN- on RA3, C2 VIN- on RA2", R("CIS", 1))),
            CB("mode", "Comparator Mode:", *[O(n, t, R("CM", v), *pins) for n, t, v, pins in modes]),
        ] + interrupt_pair("", "CM")),
    ])


def voltage_ref():
    return FeatureDoc(PREFIX + "VoltageRef", "VoltageRef", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("CVREN", 1)], off=[R("CVREN", 0)]),
            CK("outputEnable", "VREF Output Enable", on=[R("CVROE", 1), Pin("CVREF", "Output")], off=[R("CVROE", 0)]),
            CB("range", "VREF Range:", O("high", "0.25 to 0.75 CVrsrc with 1/32 Step Size", R("CVRR", 0)),
               O("low", "0.00 to 0.625 CVrsrc with 1/24 Step Size", R("CVRR", 1))),
            CB("source", "VREF Source:", O("vdd", "CVrsrc = VDD - VSS", R("CVRSS", 0)),
               O("vref", "CVrsrc = VREF+ - VREF-", R("CVRSS", 1), Pin("VREF+", "Input"), Pin("VREF-", "Input"))),
            RANGE_CB("value", "CVR Value:", 15, "cvr%index%", "%index%", [R("CVR", method="4Bit")]),
            TB("equation", "VREF Equation:"),
        ]),
    ])


def psp():
    pins = [Pin("PSP%d" % i, "I/O") for i in range(8)] + [Pin("RD", "Input"), Pin("WR", "Input"), Pin("CS", "Input")]
    return FeatureDoc(PREFIX + "PSP", "PSP", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("PSPMODE", 1)] + pins, off=[R("PSPMODE", 0)]),
            *interrupt_pair("", "PSP"),
        ]),
    ])


def brownout():
    return FeatureDoc(PREFIX + "BOR", "BOR", [
        Group("bor", "BOR/POR Settings", [
            CK("clearBits", "Clear POR and BOR on Startup", on=[R("POR", 1), R("BOR", 1)], off=[]),
            CK("enableBOR", "Enable Brown-Out Reset (BOR)", on=[R("BOREN", 1)], off=[R("BOREN", 0)]),
            CB("BORThreshold", "BOR Threshold Voltage Level (Vbor):",
               *[O("bor%d" % v, t, R("BORV", v)) for v, t in ((3, "2.0V"), (2, "2.7V"), (1, "4.2V"), (0, "4.5V"))]),
            CB("PORTimerDelay", "POR Timer (PWRT) delay:", O("off", "Off", R("PWRTEN", 1)),
               O("on", "72 ms", R("PWRTEN", 0))),
        ]),
    ])


def lvd():
    return lvd_doc(PREFIX, [(14, "4.5V"), (13, "4.2V"), (12, "4.0V"), (11, "3.8V"), (10, "3.6V"), (9, "3.5V"),
                            (8, "3.3V"), (7, "3.0V"), (6, "2.8V"), (5, "2.7V"), (4, "2.5V")])


def watchdog():
    return wdt_doc(PREFIX, "WDTEN", [("1:1",)], [("1:1",)], [("1:%d" % (1 << v), "WDTPS", v) for v in range(8)], "18")


FEATURE_DOCS = [oscillator(), io_port(), timer0("16bitZeroTimer", False, False), timer0("8bitZeroTimer", True, False),
                timer0("8bitZeroCounter", True, True), timer16("16bitTimer", False),
                timer16("16bitAsyncCounter", True), timer8(), ccp_pwm(), ccp_capture(), ccp_compare(), usart(), spi(),
                i2c(), adc10(), comparator(), voltage_ref(), psp(), brownout(), lvd(), watchdog()]

_f = feature_entry_maker(FEATURE_DOCS)

# The features sections of the device file:
# (type, [(group type, group name, caption, [feature entries])]).
FEATURE_SECTIONS = [
    ("required", [
        ("system", "Oscillator", "Oscillator", [_f("Oscillator", "", "Oscillator", "Oscillator")]),
        ("io", "IOPorts", "I/O Ports", [_f("IOPort", p, "Port " + p, "IOPort") for p in "ABCDE"]),
        ("timers", "Timers", "Timers and Counters", [
            _f("16bitZeroTimer", "0", "16-bit Timer 0", "TimerR"), _f("8bitZeroTimer", "0", "8-bit Timer 0", "TimerR"),
            _f("8bitZeroCounter", "0", "8-bit Counter 0", "Counter"),
            _f("16bitTimer", "1", "16-bit Timer 1", "TimerR"), _f("16bitTimer", "3", "16-bit Timer 3", "TimerR"),
            _f("16bitAsyncCounter", "1", "Async Counter 1", "Counter"), _f("8bitTimer", "2", "8-bit Timer 2", "TimerR")]),
        ("ccp", "CCP", "Capture, Compare and PWM", [
            _f(f, str(n), c + str(n), img) for f, c, img in (("CCPPWM", "CCP PWM", "PWM"), ("CCPIC", "CCP IC", "Capture"),
                                                             ("CCPOC", "CCP OC", "Compare")) for n in (1, 2)]),
        ("serial", "Serial", "Serial Interfaces", [
            _f("USART", "1", "USART1", "Uart"), _f("SPI", "1", "SPI1", "SPI"), _f("I2C", "", "I2C", "I2C")]),
        ("analog", "Analog", "Analog", [_f("A2D10bit", "", "10-Bit A to D", "ADC"),
                                        _f("Comparator", "", "Comparator", "Compare"),
                                        _f("VoltageRef", "", "Cmp Voltage Ref", "Compare")]),
        ("ext", "ExternalInterface", "External Interface", [_f("PSP", "", "PSP", "IOPort")]),
        ("reset", "Reset", "Reset and Supervision",
         [_f("BOR", "", "BOR/POR", "Brownout"), _f("WDT", "", "Watchdog Timer", "WDT")]),
    ]),
    ("optional", [
        ("reset", "Supervision", "Supervision", [_f("LVD", "", "LVD", "LVD")]),
    ]),
]

_COMMON = dict(type="8-bit MCU", package="DIP40", packages=["DIP40", "PLCC44"],
               template="TEQ27_CodeTemplate", registers=WORD + "_Registers", interrupts=WORD + "_Interrupts",
               pins_word=WORD)

DEVICES = [
    dict(_COMMON, name="TEQ27F452", rev="A3", family="TEQ27F", ram=1536, flash=32768, eeprom=256,
         ranges=[("-40C to +85C (Industrial)", [("4.2V to 5.5V", ["DC to 40 MHz", "DC to 25 MHz"]),
                                                ("2.0V to 5.5V", ["DC to 25 MHz"])]),
                 ("-40C to +125C (Extended)", [("4.2V to 5.5V", ["DC to 25 MHz"])])],
         docs=dict(dataSheet="TEQ27F452_DataSheet", errata="TEQ27F452_Errata",
                   programRef="TEQ27_ProgrammersReference", familyRef="TEQ27_FamilyReference")),
    dict(_COMMON, name="TEQ27C452", rev="B0", family="TEQ27C", ram=1536, flash=32768, eeprom=0,
         ranges=[("0C to +70C (Commercial)", [("4.5V to 5.5V", ["DC to 40 MHz"])]),
                 ("-40C to +85C (Industrial)", [("4.2V to 5.5V", ["DC to 25 MHz"])])],
         docs=dict(dataSheet="TEQ27C452_DataSheet", errata="TEQ27C452_Errata")),
]
