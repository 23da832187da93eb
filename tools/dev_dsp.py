"""The 16-bit DSP-capable controller sxTEQ41F7250: packages, registers,
interrupts and feature documents."""

from pxgen import (F, Register, Interrupt, PackagePin, FeatureDoc, Group, O, R, Pin, Extra,
                   Element, CB, CK, TB, GEN, APPLY, PRIO, RANGE_CB, FIXED, no_postscaler, feature_entry_maker,
                   interrupt_pair, lvd_doc, wdt_doc)

PREFIX = "sxTEQ41F_"  # feature documents shared by the family

# ------------------------------------------------------------------ pins

POWER = {"VDD", "VSS", "AVDD", "AVSS", "MCLR"}

PINS_80 = [
    # left side, top to bottom (1-20)
    "PWM3H/RE5", "PWM4L/RE6", "PWM4H/RE7", "T2CK/ALE/RC1", "T3CK/EMCS/RC2",
    "SCK2/CSCK/CN8/RG6", "SDI2/CSDI/CN9/RG7", "SDO2/CSDO/CN10/RG8", "MCLR", "SS2/COFS/CN11/RG9",
    "VSS", "VDD", "FLTA/INT1/RE8", "FLTB/INT2/RE9", "AN5/QEB/CN7/RB5",
    "AN4/QEA/CN6/RB4", "AN3/INDX/CN5/RB3", "AN2/SS1/LVDIN/CN4/RB2", "AN1/VREF-/CN3/RB1",
    "AN0/VREF+/CN2/RB0",
    # bottom side, left to right (21-40)
    "PGC/AN6/OCFA/RB6", "PGD/AN7/RB7", "AVDD", "AVSS", "AN8/EMAD0/RB8",
    "AN9/EMAD1/RB9", "AN10/EMAD2/RB10", "AN11/EMAD3/RB11", "VSS", "VDD",
    "AN12/EMAD4/RB12", "AN13/EMAD5/RB13", "AN14/EMAD6/RB14", "AN15/OCFB/EMAD7/CN12/RB15", "U2RX/CN17/RF4",
    "U2TX/CN18/RF5", "U1TX/RF3", "U1RX/RF2", "EMUC/SCK1/INT0/RF6", "EMUD/SDI1/RF7",
    # right side, bottom to top (41-60)
    "SDO1/RF8", "EMUD3/SDA/RG3", "EMUC3/SCL/RG2", "VDD", "OSC1/CLKI",
    "OSC2/CLKO/RC15", "VSS", "EMUD1/SOSCI/T4CK/U1ARX/CN1/RC13",
    "EMUC1/SOSCO/T1CK/U1ATX/CN0/RC14", "EMUC2/OC1/RD0",
    "IC1/RD8", "IC2/EMWR/RD9", "IC3/RD10", "IC4/RD11", "EMUD2/OC2/RD1",
    "OC3/RD2", "OC4/RD3", "OC5/CN13/RD4", "OC6/CN14/RD5", "OC7/CN15/RD6",
    # top side, right to left (61-80)
    "OC8/CN16/RD7", "VDD", "VSS", "C1RX/RF0", "C1TX/RF1",
    "IC5/INT3/RA14", "IC6/INT4/RA15", "IC7/CN19/RA12", "IC8/RA13", "T5CK/EMRD/RG0",
    "CN20/RG1", "CN21/RA6", "RA7", "RA9", "RA10",
    "PWM1L/RE0", "PWM1H/RE1", "PWM2L/RE2", "PWM2H/RE3", "PWM3L/RE4",
]

# The 64-pin package leaves out port A, capture channels 3 to 8, OC8, RF0,
# RF1, RG1 and one pair of supply pins.
DROPPED_64 = {"IC3/RD10", "IC4/RD11", "C1RX/RF0", "C1TX/RF1", "IC5/INT3/RA14", "IC6/INT4/RA15",
              "IC7/CN19/RA12", "IC8/RA13", "OC8/CN16/RD7", "CN20/RG1", "CN21/RA6", "RA7", "RA9",
              "RA10"}


# Without port F's low pins the 64-pin package brings the CAN pins out on
# the UART2 pins.
CAN_64 = {"U2RX/CN17/RF4": "C1RX/U2RX/CN17/RF4", "U2TX/CN18/RF5": "C1TX/U2TX/CN18/RF5"}


def _pins_64():
    out, dropped_supply = [], 0
    for spec in PINS_80:
        if spec in DROPPED_64:
            continue
        spec = CAN_64.get(spec, spec)
        if spec in ("VDD", "VSS") and dropped_supply < 2 and len(out) > 55:
            dropped_supply += 1
            continue
        out.append(spec)
    return out


def _package(specs):
    return [PackagePin(i + 1, s, s not in POWER) for i, s in enumerate(specs)]


PACKAGES = {
    "TQFP80": dict(type="TQFP", pins=_package(PINS_80), sides=4, W=554, H=554,
                   leftTopY=81, topLeftX=81, pinSpacing=8, pinHeight=20, pinWidth=12),
    "TQFP64": dict(type="TQFP", pins=_package(_pins_64()), sides=4, W=554, H=554,
                   leftTopY=82, topLeftX=82, pinSpacing=11, pinHeight=20, pinWidth=14),
}

# ------------------------------------------------------------- interrupts

TRAPS = [
    ("OscFail", "Oscillator Fail Trap", 1, 0x000004),
    ("AddressError", "Address Error Trap", 2, 0x000006),
    ("StackError", "Stack Error Trap", 3, 0x000008),
    ("MathError", "Arithmetic Error Trap", 4, 0x00000A),
]

# (source, instance, kind, name); the position is the interrupt number.
IRQS = [
    ("INT0", "1", "extern", "External Interrupt 0"),
    ("IC1", "1", "periph", "Input Capture 1"),
    ("OC1", "1", "periph", "Output Compare 1"),
    ("T1", "1", "periph", "Timer 1"),
    ("IC2", "1", "periph", "Input Capture 2"),
    ("OC2", "1", "periph", "Output Compare 2"),
    ("T2", "2", "periph", "Timer 2"),
    ("T3", "3", "periph", "Timer 3"),
    ("SPI1", "1", "periph", "SPI 1"),
    ("U1RX", "1", "periph", "UART1 Receiver"),
    ("U1TX", "1", "periph", "UART1 Transmitter"),
    ("ADC", "1", "periph", "A/D Conversion Done"),
    ("NVM", "1", "NVM", "NVM Write Complete"),
    ("SI2C", "1", "periph", "I2C Slave Event"),
    ("MI2C", "1", "periph", "I2C Master Event"),
    ("CN", "1", "CN", "Input Change Notification"),
    ("INT1", "2", "extern", "External Interrupt 1"),
    ("IC7", "1", "periph", "Input Capture 7"),
    ("IC8", "1", "periph", "Input Capture 8"),
    ("OC3", "1", "periph", "Output Compare 3"),
    ("OC4", "1", "periph", "Output Compare 4"),
    ("T4", "4", "periph", "Timer 4"),
    ("T5", "5", "periph", "Timer 5"),
    ("INT2", "3", "extern", "External Interrupt 2"),
    ("U2RX", "2", "periph", "UART2 Receiver"),
    ("U2TX", "2", "periph", "UART2 Transmitter"),
    ("SPI2", "2", "periph", "SPI 2"),
    ("IC3", "1", "periph", "Input Capture 3"),
    ("IC4", "1", "periph", "Input Capture 4"),
    ("IC5", "1", "periph", "Input Capture 5"),
    ("IC6", "1", "periph", "Input Capture 6"),
    ("OC5", "1", "periph", "Output Compare 5"),
    ("OC6", "1", "periph", "Output Compare 6"),
    ("OC7", "1", "periph", "Output Compare 7"),
    ("OC8", "1", "periph", "Output Compare 8"),
    ("INT3", "4", "extern", "External Interrupt 3"),
    ("INT4", "5", "extern", "External Interrupt 4"),
    ("PWM", "1", "periph", "Motor PWM Period Match"),
    ("FLTA", "1", "periph", "PWM Fault A"),
    ("LVD", "1", "periph", "Low Voltage Detect"),
    ("FLTB", "1", "periph", "PWM Fault B"),
    ("C1", "1", "periph", "CAN1 Event"),
    ("DCI", "1", "periph", "DCI Event"),
    ("QEI", "1", "periph", "QEI Event"),
]

def interrupts(irqs):
    """The interrupts document's entries: the traps, then the interrupts by number."""
    return ([Interrupt(src, "1", "periph", name, vec, vec, "0x%06X" % addr, trap=True)
             for src, name, vec, addr in TRAPS]
            + [Interrupt(src, inst, kind, name, n, n + 8, "0x%06X" % (0x14 + 2 * n))
               for n, (src, inst, kind, name) in enumerate(irqs)])


INTERRUPTS = interrupts(IRQS)


def _interrupt_registers(irqs):
    regs = []
    for r in range((len(irqs) + 15) // 16):
        ifs = Register("IFS%d" % r, "0x%04X" % (0x0084 + 2 * r))
        iec = Register("IEC%d" % r, "0x%04X" % (0x008C + 2 * r))
        for n, (src, inst, _, name) in enumerate(irqs):
            if n // 16 == r:
                ifs.fields.append(F(src + "IF", n % 16, desc=name + " flag", instance=inst))
                iec.fields.append(F(src + "IE", n % 16, desc=name + " enable", instance=inst))
        regs += [ifs, iec]
    ipcs = []
    for r in range((len(irqs) + 3) // 4):
        ipc = Register("IPC%d" % r, "0x%04X" % (0x0094 + 2 * r), por=0)
        por = 0
        for n, (src, inst, _, name) in enumerate(irqs):
            if n // 4 == r:
                lo = (n % 4) * 4
                ipc.fields.append(F(src + "IP", lo, lo + 2, name + " priority", instance=inst))
                por |= 4 << lo
        ipc.por = por
        ipcs.append(ipc)
    return regs + ipcs


# ------------------------------------------------------------- registers

def timer_regs(timers=range(1, 6)):
    regs = []
    addr = {1: (0x0100, 0x0102, 0x0104), 2: (0x0106, 0x010C, 0x0110), 3: (0x010A, 0x010E, 0x0112),
            4: (0x0114, 0x011A, 0x011E), 5: (0x0118, 0x011C, 0x0120)}
    for t in timers:
        tmr, pr, con = addr[t]
        i = str(t)
        regs.append(Register("TMR%d" % t, "0x%04X" % tmr, 0, [F("TMR", 0, 15, "Timer %d count" % t)], i))
        regs.append(Register("PR%d" % t, "0x%04X" % pr, 0xFFFF, [F("PR", 0, 15, "Timer %d period" % t)], i))
        fields = [F("TON", 15, desc="Timer on"), F("TSIDL", 13, desc="Stop in idle mode"),
                  F("TGATE", 6, desc="Gated time accumulation"), F("TCKPS", 4, 5, "Input clock prescale"),
                  F("T32", 3, desc="32-bit mode: pairs this timer with the next (only timers 2 and 4 lead a pair)"),
                  F("TCS", 1, desc="Clock source: 1 external pin, 0 instruction clock")]
        if t == 1:
            fields.insert(5, F("TSYNC", 2, desc="External clock synchronisation"))
        regs.append(Register("T%dCON" % t, "0x%04X" % con, 0, fields, i))
    return regs


def _capture_compare_regs():
    regs = []
    for n in range(1, 9):
        base = 0x0140 + 4 * (n - 1)
        regs.append(Register("IC%dBUF" % n, "0x%04X" % base, 0, [F("ICBUF%d" % n, 0, 15, "Capture buffer")], "1"))
        regs.append(Register("IC%dCON" % n, "0x%04X" % (base + 2), 0, [
            F("ICSIDL%d" % n, 13, desc="Stop in idle mode"),
            F("ICTMR%d" % n, 7, desc="Timer select: 1 Timer 2, 0 Timer 3"),
            F("ICI%d" % n, 5, 6, "Captures per interrupt"),
            F("ICOV%d" % n, 4, desc="Capture overflow"),
            F("ICBNE%d" % n, 3, desc="Capture buffer not empty"),
            F("ICM%d" % n, 0, 2, "Capture mode")], "1"))
    # Channel 0 is the internal compare channel without a pin (A/D trigger).
    for n in range(0, 9):
        base = 0x0180 + 6 * n
        regs.append(Register("OC%dRS" % n, "0x%04X" % base, 0, [F("OCRS_%d" % n, 0, 15, "Secondary compare")], "1"))
        regs.append(Register("OC%dR" % n, "0x%04X" % (base + 2), 0, [F("OCR_%d" % n, 0, 15, "Primary compare")], "1"))
        if n:
            regs.append(Register("OC%dCON" % n, "0x%04X" % (base + 4), 0, [
                F("OCSIDL%d" % n, 13, desc="Stop in idle mode"),
                F("OCFLT%d" % n, 4, desc="PWM fault condition"),
                F("OCTSEL%d" % n, 3, desc="Timer select: 1 Timer 3, 0 Timer 2"),
                F("OCM%d" % n, 0, 2, "Compare mode")], "1"))
    return regs


def _pwm_regs():
    fl = lambda p: [F("FAOV%dH" % n if p == "A" else "FBOV%dH" % n, 7 + 2 * n) for n in (4, 3, 2, 1)]
    regs = [
        Register("PTCON", "0x01C0", 0, [F("PTEN", 15, desc="Time base on"), F("PTSIDL", 13, desc="Stop in idle"),
                                         F("PTOPS", 4, 7, "Time base postscale"), F("PTCKPS", 2, 3, "Time base prescale"),
                                         F("PTMOD", 0, 1, "Time base mode")]),
        Register("PTMR", "0x01C2", 0, [F("PTDIR", 15, desc="Count direction (read only)"), F("PTMR", 0, 14, "Time base count")]),
        Register("PTPER", "0x01C4", 0x7FFF, [F("PTPER", 0, 14, "Time base period")]),
        Register("SEVTCMP", "0x01C6", 0, [F("SEVTDIR", 15, desc="Special event direction"),
                                          F("SEVTCMP", 0, 14, "Special event compare")]),
        Register("PWMCON1", "0x01C8", 0x00FF,
                 [F("PMOD%d" % n, 7 + n, desc="Pair %d independent mode" % n) for n in (4, 3, 2, 1)]
                 + [F("PEN%dH" % n, 3 + n, desc="PWM%dH enable" % n) for n in (4, 3, 2, 1)]
                 + [F("PEN%dL" % n, n - 1, desc="PWM%dL enable" % n) for n in (4, 3, 2, 1)]),
        Register("PWMCON2", "0x01CA", 0, [F("SEVOPS", 8, 11, "Special event postscale"),
                                          F("OSYNC", 1, desc="Override synchronised to period"),
                                          F("UDIS", 0, desc="Update disable")]),
        Register("DTCON1", "0x01CC", 0, [F("DTBPS", 14, 15, "Dead time B prescale"), F("DTB", 8, 13, "Dead time B"),
                                         F("DTAPS", 6, 7, "Dead time A prescale"), F("DTA", 0, 5, "Dead time A")]),
        Register("DTCON2", "0x01CE", 0,
                 [F("DTS%dA" % n, 2 * n - 1, desc="Pair %d active-going dead time select" % n) for n in (4, 3, 2, 1)]
                 + [F("DTS%dI" % n, 2 * n - 2, desc="Pair %d inactive-going dead time select" % n) for n in (4, 3, 2, 1)]),
    ]
    for p, addr in (("A", 0x01D0), ("B", 0x01D2)):
        fields = []
        for n in (4, 3, 2, 1):
            fields.append(F("F%sOV%dH" % (p, n), 7 + 2 * n, desc="PWM%dH state on fault %s" % (n, p)))
            fields.append(F("F%sOV%dL" % (p, n), 6 + 2 * n, desc="PWM%dL state on fault %s" % (n, p)))
        fields.append(F("FLT%sM" % p, 7, desc="Fault %s mode: 1 cycle by cycle, 0 latched" % p))
        fields += [F("F%sEN%d" % (p, n), n - 1, desc="Fault %s drives pair %d" % (p, n)) for n in (4, 3, 2, 1)]
        regs.append(Register("FLT%sCON" % p, "0x%04X" % addr, 0, fields))
    ovd = []
    for n in (4, 3, 2, 1):
        ovd.append(F("POVD%dH" % n, 7 + 2 * n, desc="PWM%dH driven by the generator" % n))
        ovd.append(F("POVD%dL" % n, 6 + 2 * n, desc="PWM%dL driven by the generator" % n))
    for n in (4, 3, 2, 1):
        ovd.append(F("POUT%dH" % n, 2 * n - 1, desc="PWM%dH manual output" % n))
        ovd.append(F("POUT%dL" % n, 2 * n - 2, desc="PWM%dL manual output" % n))
    regs.append(Register("OVDCON", "0x01D4", 0xFF00, ovd))
    for n in range(1, 5):
        regs.append(Register("PDC%d" % n, "0x%04X" % (0x01D4 + 2 * n), 0, [F("PDC_%d" % n, 0, 15, "Duty cycle %d" % n)]))
    return regs


def spi_regs(units=(1, 2)):
    regs = []
    for s in units:
        base = {1: 0x0220, 2: 0x0226}[s]
        i = str(s)
        regs.append(Register("SPI%dSTAT" % s, "0x%04X" % base, 0, [
            F("SPIEN", 15, desc="Module enable"), F("SPISIDL", 13, desc="Stop in idle"),
            F("SPIROV", 6, desc="Receive overflow"), F("SPITBF", 1, desc="Transmit buffer full"),
            F("SPIRBF", 0, desc="Receive buffer full")], i))
        regs.append(Register("SPI%dCON" % s, "0x%04X" % (base + 2), 0, [
            F("FRMEN", 14, desc="Framed mode"), F("SPIFSD", 13, desc="Frame sync pulse input"),
            F("DISSDO", 11, desc="SDO pin disable"), F("MODE16", 10, desc="16-bit words"),
            F("SMP", 9, desc="Input sampled at end of output time"), F("CKE", 8, desc="Clock edge select"),
            F("SSEN", 7, desc="Slave select enable"), F("CKP", 6, desc="Idle clock high"),
            F("MSTEN", 5, desc="Master mode"), F("SPRE", 2, 4, "Secondary prescale"),
            F("PPRE", 0, 1, "Primary prescale")], i))
        regs.append(Register("SPI%dBUF" % s, "0x%04X" % (base + 4), 0, [F("SPIBUF", 0, 15, "Transmit and receive buffer")], i))
    return regs


def i2c_regs():
    return [
        Register("I2CRCV", "0x0200", 0, [F("I2CRCV", 0, 7, "Receive buffer")]),
        Register("I2CTRN", "0x0202", 0x00FF, [F("I2CTRN", 0, 7, "Transmit buffer")]),
        Register("I2CBRG", "0x0204", 0, [F("I2CBRG", 0, 8, "Baud rate generator reload")]),
        Register("I2CCON", "0x0206", 0x1000, [
            F("I2CEN", 15, desc="Module enable"), F("I2CSIDL", 13, desc="Stop in idle"),
            F("SCLREL", 12, desc="Release clock"), F("IPMIEN", 11, desc="IPMI support"),
            F("A10M", 10, desc="10-bit slave address"), F("DISSLW", 9, desc="Slew rate control disable"),
            F("SMEN", 8, desc="SMBus input levels"), F("GCEN", 7, desc="General call enable"),
            F("STREN", 6, desc="Clock stretch enable"), F("ACKDT", 5, desc="Acknowledge data"),
            F("ACKEN", 4, desc="Acknowledge sequence"), F("RCEN", 3, desc="Receive enable"),
            F("PEN", 2, desc="Stop condition"), F("RSEN", 1, desc="Repeated start"), F("SEN", 0, desc="Start condition")]),
        Register("I2CSTAT", "0x0208", 0, [F("ACKSTAT", 15, desc="Acknowledge status"), F("BCL", 10, desc="Bus collision"),
                                          F("IWCOL", 7, desc="Write collision"), F("I2COV", 6, desc="Receive overflow")]),
        Register("I2CADD", "0x020A", 0, [F("I2CADD", 0, 9, "Slave address")]),
    ]


def uart_regs(units=(1, 2)):
    regs = []
    for u in units:
        base = {1: 0x020C, 2: 0x0216}[u]
        i = str(u)
        regs.append(Register("U%dMODE" % u, "0x%04X" % base, 0, [
            F("UARTEN", 15, desc="UART enable"), F("USIDL", 13, desc="Stop in idle"),
            F("ALTIO", 10, desc="Use the alternate pins"), F("WAKE", 7, desc="Wake up on start bit in sleep"),
            F("LPBACK", 6, desc="Loopback"), F("ABAUD", 5, desc="Auto-baud on capture input"),
            F("D9", 3, desc="Nine data bits"), F("PAR", 1, 2, "Parity: 00 none, 01 even, 10 odd"),
            F("STSEL", 0, desc="Two stop bits")], i))
        regs.append(Register("U%dSTA" % u, "0x%04X" % (base + 2), 0x0110, [
            F("UTXISEL", 15, desc="Transmit interrupt when buffer empty"), F("UTXBRK", 11, desc="Transmit break"),
            F("UTXEN", 10, desc="Transmit enable"), F("UTXBF", 9, desc="Transmit buffer full"),
            F("TRMT", 8, desc="Transmit shift register empty"), F("URXISEL", 6, 7, "Receive interrupt mode"),
            F("ADDEN", 5, desc="Address detect"), F("RIDLE", 4, desc="Receiver idle"),
            F("PERR", 3, desc="Parity error"), F("FERR", 2, desc="Framing error"),
            F("OERR", 1, desc="Overrun"), F("URXDA", 0, desc="Receive data available")], i))
        regs.append(Register("U%dTXREG" % u, "0x%04X" % (base + 4), 0, [F("UTXREG", 0, 8, "Transmit register")], i))
        regs.append(Register("U%dRXREG" % u, "0x%04X" % (base + 6), 0, [F("URXREG", 0, 8, "Receive register")], i))
        regs.append(Register("U%dBRG" % u, "0x%04X" % (base + 8), 0, [F("U%dBRG" % u, 0, 15, "Baud rate divisor")], i))
    return regs


def _adc_regs():
    return [
        Register("ADCBUF0", "0x0280", 0, [F("ADCBUF0", 0, 15, "Conversion result 0")]),
        Register("ADCON1", "0x02A0", 0, [
            F("ADON", 15, desc="Converter on"), F("ADSIDL", 13, desc="Stop in idle"),
            F("FORM", 8, 9, "Output format"), F("SSRC", 5, 7, "Conversion trigger source"),
            F("ASAM", 2, desc="Automatic sampling"), F("SAMP", 1, desc="Sampling"), F("DONE", 0, desc="Conversion done")]),
        Register("ADCON2", "0x02A2", 0, [
            F("VCFG", 13, 15, "Voltage references"), F("CSCNA", 10, desc="Scan inputs"),
            F("SMPI", 2, 5, "Conversions per interrupt minus one"), F("BUFM", 1, desc="Split buffer"),
            F("ALTS", 0, desc="Alternate sample A and B")]),
        Register("ADCON3", "0x02A4", 0, [
            F("SAMC", 8, 12, "Auto sample time in Tad"), F("ADRC", 7, desc="Internal RC clock"),
            F("ADCS", 0, 5, "Conversion clock select")]),
        Register("ADCHS", "0x02A6", 0, [
            F("CH0NB", 12, desc="Sample B negative input"), F("CH0SB", 8, 11, "Sample B positive input"),
            F("CH0NA", 4, desc="Sample A negative input"), F("CH0SA", 0, 3, "Sample A positive input")]),
        Register("ADPCFG", "0x02A8", 0, [F("PCFG%d" % n, n, desc="AN%d digital" % n) for n in range(16)]),
        Register("ADCSSL", "0x02AA", 0, [F("CSSL%d" % n, n, desc="Scan AN%d" % n) for n in range(16)]),
    ]


def _emi_regs():
    """The external memory interface: an 8-bit multiplexed address/data bus
    with its latch, chip select and strobes."""
    return [
        Register("EMICON", "0x0230", 0, [
            F("EMIEN", 15, desc="External bus enable"), F("WM", 4, 5, "Write mode: 00 word, 01 byte select, 10 byte"),
            F("WAIT", 0, 1, "Wait states per bus cycle")]),
    ]


def _qei_regs():
    """The quadrature encoder interface; its timer and counter modes use the
    same position counter and MAXCNT as period."""
    return [
        Register("QEICON", "0x0122", 0, [
            F("CNTERR", 15, desc="Count error"), F("QEISIDL", 13, desc="Stop in idle"),
            F("INDX", 12, desc="Index pin state (read only)"), F("UPDN", 11, desc="Count direction"),
            F("QEIM2", 10, desc="Mode bit 2: quadrature modes"), F("QEIM1", 9, desc="Mode bit 1: x4 resolution"),
            F("QEIM0", 8, desc="Mode bit 0: reset by MAXCNT match (timer mode when bits 2:1 are 0)"),
            F("SWPAB", 7, desc="Swap QEA and QEB"), F("PCDOUT", 6, desc="Direction status output"),
            F("TQGATE", 5, desc="Timer gated by QEA"), F("TQCKPS", 3, 4, "Timer prescale"),
            F("POSRES", 2, desc="Index pulse resets the position counter"),
            F("TQCS", 1, desc="Timer clock from QEA pin"), F("UPDNSRC", 0, desc="Timer direction from QEB pin")]),
        Register("DFLTCON", "0x0124", 0, [
            F("IMV", 9, 10, "Index match value"), F("CEID", 8, desc="Count error interrupt disable"),
            F("QEOUT", 7, desc="QEA/QEB digital filter enable"), F("QECK", 4, 6, "QEA/QEB filter clock divide"),
            F("INDOUT", 3, desc="Index digital filter enable"), F("INDCK", 0, 2, "Index filter clock divide")]),
        Register("POSCNT", "0x0126", 0, [F("POSCNT", 0, 15, "Position counter")]),
        Register("MAXCNT", "0x0128", 0xFFFF, [F("MAXCNT", 0, 15, "Maximum count / timer period")]),
    ]


def _dci_regs():
    regs = [
        Register("DCICON1", "0x0240", 0, [
            F("DCIEN", 15, desc="Module enable"), F("DCISIDL", 13, desc="Stop in idle"),
            F("DLOOP", 11, desc="Digital loopback"), F("CSCKD", 10, desc="Bit clock is an input"),
            F("CSCKE", 9, desc="Sample on rising clock edge"), F("COFSD", 8, desc="Frame sync is an input"),
            F("UNFM", 7, desc="Transmit last word on underflow"), F("CSDOM", 6, desc="CSDO tri-stated in unused slots"),
            F("DJST", 5, desc="Data starts with the frame sync"), F("COFSM", 0, 1, "Frame sync mode")]),
        Register("DCICON2", "0x0242", 0, [
            F("BLEN", 10, 11, "Buffer length minus one"), F("COFSG", 5, 8, "Frame length minus one"),
            F("WS", 0, 3, "Word size minus one")]),
        Register("DCICON3", "0x0244", 0, [F("BCG", 0, 11, "Bit clock generator")]),
        Register("DCISTAT", "0x0246", 0, [
            F("SLOT", 8, 11, "Current slot"), F("ROV", 3, desc="Receive overflow"), F("RFUL", 2, desc="Receive full"),
            F("TUNF", 1, desc="Transmit underflow"), F("TMPTY", 0, desc="Transmit empty")]),
        Register("TSCON", "0x0248", 0, [F("TSE%d" % n, n, desc="Transmit in slot %d" % n) for n in range(16)]),
        Register("RSCON", "0x024C", 0, [F("RSE%d" % n, n, desc="Receive in slot %d" % n) for n in range(16)]),
    ]
    for n in range(4):
        regs.append(Register("RXBUF%d" % n, "0x%04X" % (0x0250 + 2 * n), 0, [F("RXBUF%d" % n, 0, 15, "Receive word")]))
    for n in range(4):
        regs.append(Register("TXBUF%d" % n, "0x%04X" % (0x0258 + 2 * n), 0, [F("TXBUF%d" % n, 0, 15, "Transmit word")]))
    return regs


def _can_regs():
    """CAN module 1: acceptance filters and masks, three transmit buffers and
    the control, bit timing and interrupt registers."""
    regs = []

    def rx_id(kind, n, base):
        tag = "RX_%s%d" % (kind, n)
        ide = ("EXIDE_F%d" % n, "Filter accepts extended identifiers") if kind == "F" else \
            ("MIDE_M%d" % n, "Mask matches the message type")
        name = "C1RX%s%d" % (kind, n)
        return [
            Register(name + "SID", "0x%04X" % base, 0, [F("SID10_00_" + tag, 2, 12, "Standard identifier"),
                                                        F(ide[0], 0, desc=ide[1])], "1"),
            Register(name + "EIDH", "0x%04X" % (base + 2), 0, [F("EID17_16_" + tag, 10, 11, "Extended identifier 17:16"),
                                                               F("EID15_06_" + tag, 0, 9, "Extended identifier 15:6")], "1"),
            Register(name + "EIDL", "0x%04X" % (base + 4), 0, [F("EID05_00_" + tag, 10, 15, "Extended identifier 5:0")],
                     "1"),
        ]
    for n in range(6):
        regs += rx_id("F", n, 0x0300 + 8 * n)
    for m in range(2):
        regs += rx_id("M", m, 0x0330 + 8 * m)
    for n in range(3):
        base, t = 0x0340 + 0x10 * n, "TX%d" % n
        regs += [
            Register("C1TX%dSID" % n, "0x%04X" % base, 0, [
                F("SID10_06_" + t, 11, 15, "Standard identifier 10:6"), F("SID05_00_" + t, 2, 7, "Standard identifier 5:0"),
                F("SRR_" + t, 1, desc="Substitute remote request"), F("TXIDE_" + t, 0, desc="Extended identifier")], "1"),
            Register("C1TX%dEID" % n, "0x%04X" % (base + 2), 0, [
                F("EID17_16_" + t, 14, 15, "Extended identifier 17:16"),
                F("EID15_14_" + t, 12, 13, "Extended identifier 15:14"),
                F("EID13_06_" + t, 0, 7, "Extended identifier 13:6")], "1"),
            Register("C1TX%dDLC" % n, "0x%04X" % (base + 4), 0, [
                F("EID05_00_" + t, 10, 15, "Extended identifier 5:0"), F("TXRTR_" + t, 9, desc="Remote request"),
                F("DLC_" + t, 3, 6, "Data length")], "1"),
            Register("C1TX%dCON" % n, "0x%04X" % (base + 6), 0, [
                F("TXABT_" + t, 6, desc="Aborted"), F("TXLARB_" + t, 5, desc="Lost arbitration"),
                F("TXERR_" + t, 4, desc="Bus error"), F("TXREQ_" + t, 3, desc="Send request"),
                F("TXPRI_" + t, 0, 1, "Priority")], "1"),
        ]
    regs += [
        Register("C1RX0CON", "0x0380", 0, [
            F("RXFUL0", 7, desc="Buffer 0 full"), F("RXM0", 5, 6, "Buffer 0 receive mode"),
            F("RXRTRRO0", 3, desc="Remote request received"), F("DBEN", 2, desc="Overflow into buffer 1"),
            F("FILHIT0", 0, desc="Filter hit")], "1"),
        Register("C1RX1CON", "0x0382", 0, [F("RXFUL1", 7, desc="Buffer 1 full"), F("FILHIT1", 0, 2, "Filter hit")], "1"),
        Register("C1CTRL", "0x0390", 0x0480, [
            F("CANCAP", 15, desc="Event capture"), F("CSIDL", 13, desc="Stop in idle"),
            F("ABAT", 12, desc="Abort all transmissions"), F("CANCKS", 11, desc="CAN clock is Fcy (else 4 Fcy)"),
            F("REQOP", 8, 10, "Requested operating mode"), F("OPMODE", 5, 7, "Operating mode (read only)"),
            F("ICODE", 1, 3, "Interrupt code")], "1"),
        Register("C1CFG1", "0x0392", 0, [F("SJW", 6, 7, "Synchronisation jump width minus one"),
                                         F("BRP", 0, 5, "Baud rate prescaler")], "1"),
        Register("C1CFG2", "0x0394", 0, [
            F("WAKFIL", 14, desc="Bus line filter for wake-up"), F("SEG2PH", 8, 10, "Phase segment 2 minus one"),
            F("SEG2PHTS", 7, desc="Phase segment 2 freely programmable"), F("SAM", 6, desc="Three samples"),
            F("SEG1PH", 3, 5, "Phase segment 1 minus one"), F("PRSEG", 0, 2, "Propagation segment minus one")], "1"),
    ]
    sources = [("IVR", 7, "Invalid message"), ("WAK", 6, "Bus wake-up"), ("ERR", 5, "Error"),
               ("TX2", 4, "Transmit buffer 2"), ("TX1", 3, "Transmit buffer 1"), ("TX0", 2, "Transmit buffer 0"),
               ("RX1", 1, "Receive buffer 1"), ("RX0", 0, "Receive buffer 0")]
    regs += [
        Register("C1INTF", "0x0396", 0, [F(k + "IF", b, desc=d + " flag") for k, b, d in sources], "1"),
        Register("C1INTE", "0x0398", 0, [F(k + "IE", b, desc=d + " interrupt enable") for k, b, d in sources], "1"),
        Register("C1EC", "0x039A", 0, [F("TERRCNT", 8, 15, "Transmit error count"),
                                       F("RERRCNT", 0, 7, "Receive error count")], "1"),
    ]
    return regs


PORTS = {"A": 0x02C0, "B": 0x02C6, "C": 0x02CC, "D": 0x02D2, "E": 0x02D8, "F": 0x02DE, "G": 0x02E4}


def port_regs(ports="ABCDEFG"):
    regs = []
    for p in ports:
        base = PORTS[p]
        regs.append(Register("TRIS" + p, "0x%04X" % base, 0xFFFF,
                             [F("TRIS%d" % b, b, desc="R%s%d is an input" % (p, b)) for b in range(16)], p))
        regs.append(Register("PORT" + p, "0x%04X" % (base + 2), 0,
                             [F("R%s%d" % (p, b), b, desc="R%s%d pin level" % (p, b)) for b in range(16)], p))
        regs.append(Register("LAT" + p, "0x%04X" % (base + 4), 0,
                             [F("LAT%d" % b, b, desc="R%s%d output latch" % (p, b)) for b in range(16)], p))
    return regs


def cn_regs():
    return [
        Register("CNEN1", "0x00C0", 0, [F("CN%dIE" % n, n, desc="CN%d enable" % n) for n in range(16)]),
        Register("CNEN2", "0x00C2", 0, [F("CN%dIE" % n, n - 16, desc="CN%d enable" % n) for n in range(16, 22)]),
        Register("CNPU1", "0x00C4", 0, [F("CN%dPUE" % n, n, desc="CN%d pull-up" % n) for n in range(16)]),
        Register("CNPU2", "0x00C6", 0, [F("CN%dPUE" % n, n - 16, desc="CN%d pull-up" % n) for n in range(16, 22)]),
    ]


# A gap in the core registers, listed as the register documents list reserved space.
UNUSED_CORE_ADDR = "0x0046"

def core_regs():
    return [
        Register("SR", "0x0042", 0, [F("OA", 15, desc="Accumulator A overflow"), F("OB", 14, desc="Accumulator B overflow"),
                                     F("SA", 13, desc="Accumulator A saturated"), F("SB", 12, desc="Accumulator B saturated"),
                                     F("IPL210", 5, 7, "CPU interrupt priority level"), F("RA", 4, desc="REPEAT active"),
                                     F("N", 3), F("OV", 2), F("Z", 1), F("C", 0)]),
        Register("CORCON", "0x0044", 0x0020, [
            F("US", 12, desc="Unsigned multiplies"), F("EDT", 11, desc="Early DO loop termination"),
            F("SATA", 7, desc="Accumulator A saturation"), F("SATB", 6, desc="Accumulator B saturation"),
            F("SATDW", 5, desc="Data space write saturation"), F("ACCSAT", 4, desc="Super saturation (9.31)"),
            F("IPL3", 3, desc="CPU priority level bit 3"), F("PSV", 2, desc="Program space visibility"),
            F("RND", 1, desc="Biased (conventional) rounding"), F("IF", 0, desc="Integer multiplies")]),
    ]


def interrupt_control_regs(irqs, externals):
    """The interrupt controller: traps, vector table and the edges of the
    external interrupts INT0 to INT(externals - 1), then the flag, enable and
    priority registers of the interrupts."""
    return [
        Register("INTCON1", "0x0080", 0, [
            F("NSTDIS", 15, desc="Interrupt nesting disable"), F("OVATE", 10, desc="Accumulator A overflow trap"),
            F("OVBTE", 9, desc="Accumulator B overflow trap"), F("COVTE", 8, desc="Catastrophic overflow trap"),
            F("MATHERR", 4, desc="Arithmetic error"), F("ADDRERR", 3, desc="Address error"),
            F("STKERR", 2, desc="Stack error"), F("OSCFAIL", 1, desc="Oscillator failure")]),
        Register("INTCON2", "0x0082", 0, [
            F("ALTIVT", 15, desc="Alternate vector table"), F("DISI", 14, desc="DISI active")]
            + [F("INT%dEP" % k, k, desc="INT%d on falling edge" % k, instance=str(k + 1))
               for k in reversed(range(externals))]),
    ] + _interrupt_registers(irqs)


def system_regs():
    return [
        Register("OSCCON", "0x0742", 0x0300, [
            F("COSC", 12, 13, "Current oscillator"), F("NOSC", 8, 9, "New oscillator"),
            F("POST", 6, 7, "Clock postscale"), F("LOCK", 5, desc="PLL lock"), F("CF", 3, desc="Clock fail"),
            F("LPOSCEN", 1, desc="32 kHz secondary oscillator enable"), F("OSWEN", 0, desc="Oscillator switch request")]),
        Register("RCON", "0x0740", 0x0003, [
            F("TRAPR", 15, desc="Trap reset"), F("IOPUWR", 14, desc="Illegal opcode reset"),
            F("LVDEN", 12, desc="Low voltage detect enable"), F("LVDL", 8, 11, "Low voltage detect limit"),
            F("EXTR", 7, desc="External reset"), F("SWR", 6, desc="Software reset"),
            F("SWDTEN", 5, desc="Software watchdog enable"), F("WDTO", 4, desc="Watchdog time-out"),
            F("SLEEP", 3, desc="Woke from sleep"), F("IDLE", 2, desc="Woke from idle"),
            F("BOR", 1, desc="Brown-out reset occurred"), F("POR", 0, desc="Power-on reset occurred")]),
        Register("NVMCON", "0x0760", 0, [F("WR", 15, desc="Write"), F("WREN", 14, desc="Write enable"),
                                         F("NVMOP", 0, 6, "Operation")]),
    ]


SFR_GROUPS = [
    ("Core", core_regs()),
    ("Interrupts", interrupt_control_regs(IRQS, 5)),
    ("CN", cn_regs()),
    ("Timers", timer_regs()),
    ("QEI", _qei_regs()),
    ("CaptureCompare", _capture_compare_regs()),
    ("MotorPWM", _pwm_regs()),
    ("SPI", spi_regs()),
    ("EMI", _emi_regs()),
    ("I2C", i2c_regs()),
    ("UART", uart_regs()),
    ("DCI", _dci_regs()),
    ("CAN", _can_regs()),
    ("ADC", _adc_regs()),
    ("Ports", port_regs()),
    ("System", system_regs()),
]

DCR = [
    Register("FOSC", "0xF80000", 0xC103, [
        F("FCKSM", 14, 15, "Clock switching and monitor"), F("FOS", 8, 9, "Start-up oscillator"),
        F("FPR", 0, 3, "Primary oscillator mode")]),
    Register("FWDT", "0xF80002", 0x803F, [
        F("FWDTEN", 15, desc="Watchdog always on"), F("FWPSA", 4, 5, "Watchdog prescale A"),
        F("FWPSB", 0, 3, "Watchdog prescale B")]),
    Register("FBORPOR", "0xF80004", 0x87B3, [
        F("MCLREN", 15, desc="MCLR pin enabled"), F("PWMPIN", 10, desc="PWM pins tri-stated at reset"),
        F("HPOL", 9, desc="High side active high"), F("LPOL", 8, desc="Low side active high"),
        F("BOREN", 7, desc="Brown-out reset enable"), F("BORV", 4, 5, "Brown-out voltage"),
        F("FPWRT", 0, 1, "Power-up timer")]),
    Register("FGS", "0xF8000A", 0x0003, [F("GCP", 1, desc="Code protection off"), F("GWRP", 0, desc="Write protection off")]),
]


# -------------------------------------------------------------- features

def idle(field, name="operateDuringIdle"):
    return CB(name, "CPU Idle Operation", O("continue", "Continue in Idle", R(field, 0)),
              O("stop", "Stop in Idle", R(field, 1)))


def oscillator():
    sources = [
        O("primary", "Primary Oscillator", R("FOS", 0b11), Pin("OSC1", "Input"), Pin("OSC2", "Output")),
        O("fastRC", "Internal Fast RC (7.37 MHz)", R("FOS", 0b01)),
        O("lowPowerRC", "Internal Low Power RC (512 kHz)", R("FOS", 0b10)),
        O("secondary", "Secondary Oscillator (32.768 kHz)", R("FOS", 0b00), Pin("SOSCI", "Input"),
          Pin("SOSCO", "Output")),
    ]
    modes = [
        O("xt", "XT", R("FPR", 0b0100)), O("xtPll4", "XT w/PLL x4", R("FPR", 0b0101)),
        O("xtPll8", "XT w/PLL x8", R("FPR", 0b0110)), O("xtPll16", "XT w/PLL x16", R("FPR", 0b0111)),
        O("hs", "HS", R("FPR", 0b0010)), O("ec", "EC (OSC2 is clock output)", R("FPR", 0b1011)),
        O("ecio", "EC (OSC2 is I/O)", R("FPR", 0b1100)),
    ]
    dividers = [O("div%d" % d, "divide by %d" % d, R("POST", v)) for v, d in enumerate((1, 4, 16, 64))]
    return FeatureDoc(PREFIX + "Oscillator", "Oscillator", [
        Group("clock", "Clock", [
            TB("clockFreq", "Hardware Clock Frequency (MHz):"),
            GEN("fcy", "Fcy (MHz):"),
            CK("showAdvanced", "View Advanced Oscillator Settings"),
            CB("clockSource", "Clock Source (at startup):", *sources),
            CK("enableFailsafe", "Enable Fail Safe Clock Monitor", on=[R("FCKSM", 0b00)], off=[R("FCKSM", 0b11)]),
            CB("useClockDivider", "Clock Divide:", *dividers),
            CK("aux32Khz", "Aux. 32KHz Oscillator Enabled", on=[R("LPOSCEN", 1)], off=[R("LPOSCEN", 0)]),
            CB("primaryMode", "Primary Mode Select/OSC2 Pin:", *modes),
            CK("clockSwitching", "Enable Clock Switching", on=[R("FCKSM", 0b01)], off=[]),
        ]),
    ])


def dsp_engine():
    return FeatureDoc(PREFIX + "DSP", "DSP", [
        Group("dsp", "DSP Settings", [
            CB("multmode", "Multiplication Mode:",
               O("signedFractional", "Signed fractional", R("US", 0), R("IF", 0)),
               O("signedInteger", "Signed integer", R("US", 0), R("IF", 1)),
               O("unsignedFractional", "Unsigned fractional", R("US", 1), R("IF", 0)),
               O("unsignedInteger", "Unsigned integer", R("US", 1), R("IF", 1))),
            CB("accRndmode", "Accumulator Rounding Mode:",
               O("unbiased", "Unbiased (convergent)", R("RND", 0)), O("biased", "Biased (conventional)", R("RND", 1))),
            CB("accSatmode", "Accumulator Saturation Mode:",
               O("normal", "Normal (1.31)", R("ACCSAT", 0)), O("super", "Super (9.31)", R("ACCSAT", 1))),
            CK("enableSatAccA", "Enable Saturation on Accumulator A", on=[R("SATA", 1)], off=[R("SATA", 0)]),
            CK("enableSatAccB", "Enable Saturation on Accumulator B", on=[R("SATB", 1)], off=[R("SATB", 0)]),
            CK("enableSatDW", "Enable Saturation on Data Space Writes", on=[R("SATDW", 1)], off=[R("SATDW", 0)],
               default_enable=True),
        ]),
    ])


def io_port():
    settings = [
        CB("dataDirection%indexControl%", "Data Direction %indexControl%",
           O("notUsed", "Not used"),
           O("input", "Input", Pin("R%instance%%indexControl%", "Input"), R("TRIS%indexControl%", 1)),
           O("output", "Output", Pin("R%instance%%indexControl%", "Output"), R("TRIS%indexControl%", 0)),
           copies=15),
        CB("initialValue%indexControl%", "Initial Value %indexControl%",
           O("low", "Low (0)", R("LAT%indexControl%", 0)), O("high", "High (1)", R("LAT%indexControl%", 1)),
           copies=15),
    ]
    return FeatureDoc(PREFIX + "IOPort", "IOPort", [Group("portPins", "Port Pin Settings", settings)])


def change_notification():
    return FeatureDoc(PREFIX + "CN", "CN", [
        Group("cnPins", "CN Settings", [
            CB("changeNotificationCN%indexControl%", "Change Notification CN%indexControl%",
               O("disabled", "Disabled", R("CN%indexControl%IE", 0)),
               O("enabled", "Enabled", R("CN%indexControl%IE", 1), Pin("CN%indexControl%", "Input")),
               copies=21),
            CB("CNPullupCN%indexControl%", "CN Pullup CN%indexControl%",
               O("disabled", "Disabled", R("CN%indexControl%PUE", 0)),
               O("enabled", "Enabled", R("CN%indexControl%PUE", 1)),
               copies=21),
        ]),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "CN")]),
    ])


TIMER_PRESCALE = [(0, "1:1"), (1, "1:8"), (2, "1:64"), (3, "1:256")]


def _prescale(field="TCKPS", **kw):
    return CB("prescale", "Timer Clock Prescale:",
              *[O("prescale%s" % t.split(":")[1], t, R(field, v, **kw)) for v, t in TIMER_PRESCALE])


def _counter_source(inst_pin):
    return [TB("externalFrequency", "Ext. Source Frequency:"),
            CB("sourceEdge", "Source Edge:", O("rising", "Rising edge of " + inst_pin))]


def timer16(counter=None):
    """The 16-bit timers 1 to 5, or the same timers counting their clock
    pin: counter "sync" (timers 2 to 5) or "async" (timer 1, unsynchronised)."""
    name = {None: "16bitTimer", "sync": "16bitSyncCounter", "async": "16bitAsyncCounter"}[counter]
    file = {None: "Timer16", "sync": "SyncCounter16", "async": "AsyncCounter16"}[counter]
    both = [R("T32", 0), R("TCS", 1 if counter else 0)] + ([R("TSYNC", 0)] if counter == "async" else [])
    pin = [Pin("T%instance%CK", "Input")] if counter else []
    settings = [
        CK("enable", "Enable on Startup", on=[R("TON", 1)] + both + pin, off=[R("TON", 0)] + both,
           leading=[Element("helpGroup", [("name", "timers")]),
                    Element("tooltip", [("text", "Starts the timer after reset")])]),
        _prescale(),
        no_postscaler(),
        GEN("timerFrequency", "Timer Frequency:"),
    ]
    if counter:
        settings += _counter_source("TxCK")
    else:
        settings.append(CK("gatedTimeEnable", "Gated Time Accumulation", on=[R("TGATE", 1)], off=[R("TGATE", 0)]))
    settings.append(idle("TSIDL"))
    return FeatureDoc(PREFIX + file, name, [
        Group("operational", "Operational Settings", settings),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "T%instance%")]),
    ])


def timer32(lead, counter=False):
    """The 32-bit timer (or synchronous counter) made of timers lead and
    lead + 1.  It drives the lead timer's control register in 32-bit mode and
    keeps the other half switched off, so it collides with both 16-bit timers."""
    lo, hi = str(lead), str(lead + 1)
    both = [R("T32", 1, instance=lo), R("TON", 0, instance=hi), R("TCS", 1 if counter else 0, instance=lo)]
    pin = [Pin("T%sCK" % lo, "Input")] if counter else []
    settings = [
        CK("enable", "Enable on Startup", on=[R("TON", 1, instance=lo)] + both + pin,
           off=[R("TON", 0, instance=lo)] + both),
        CB("prescale", "Timer Clock Prescale:",
           *[O("prescale%s" % t.split(":")[1], t, R("TCKPS", v, instance=lo)) for v, t in TIMER_PRESCALE]),
        no_postscaler(),
        GEN("timerFrequency", "Timer Frequency:"),
    ]
    if counter:
        settings += _counter_source("T%sCK" % lo)
    else:
        settings.append(CK("gatedTimeEnable", "Gated Time Accumulation", on=[R("TGATE", 1, instance=lo)],
                           off=[R("TGATE", 0, instance=lo)]))
    settings.append(_idle_fixed(lo))
    kind = ("SyncCounter32_", "32bitSyncCounter") if counter else ("Timer32_", "32bitTimer")
    return FeatureDoc(PREFIX + kind[0] + lo + hi, kind[1] + lo, [
        Group("operational", "Operational Settings", settings),
        Group("interrupt", "Interrupt", [
            CK("interruptEnable", "Enable Interrupt on Startup", on=[R("T%sIE" % hi, 1, instance=hi)],
               off=[R("T%sIE" % hi, 0, instance=hi)]),
            PRIO("interruptPriority", "T%sIP" % hi, instance=hi),
        ]),
    ])


def _idle_fixed(inst):
    return CB("operateDuringIdle", "CPU Idle Operation",
              O("continue", "Continue in Idle", R("TSIDL", 0, instance=inst)),
              O("stop", "Stop in Idle", R("TSIDL", 1, instance=inst)))


def rtc():
    """The real-time clock: timer 1 counting the 32.768 kHz secondary crystal."""
    pres = [O("prescale%s" % t.split(":")[1], t, R("TCKPS", v, instance="1"), R("TCS", 1, instance="1"),
              R("TSYNC", 0, instance="1"), Pin("SOSCI", "Input"), Pin("SOSCO", "Output"))
            for v, t in TIMER_PRESCALE]
    return FeatureDoc(PREFIX + "RTC", "RTC", [
        Group("operational", "Operational Settings", [
            CB("prescale", "Timer Clock Prescale:", *pres),
            GEN("timerFrequency", "Timer Frequency:"),
        ]),
        Group("interrupt", "Interrupt", [
            CK("interruptEnable", "Enable Interrupt on Startup", on=[R("T1IE", 1, instance="1")],
               off=[R("T1IE", 0, instance="1")]),
            PRIO("interruptPriority", "T1IP", instance="1"),
        ]),
    ])


def input_capture():
    settings = []
    modes = [("disabled", "Capture Disabled", 0), ("everyEdge", "Every rising and falling edge", 1),
             ("everyFalling", "Every falling edge", 2), ("everyRising", "Every rising edge", 3),
             ("every4th", "Every 4th rising edge", 4), ("every16th", "Every 16th rising edge", 5)]
    for n in range(1, 9):
        settings += [
            CB("timerSelection%d" % n, "Timebase for input capture:",
               O("timer3", "Timer 3", R("ICTMR%d" % n, 0)), O("timer2", "Timer 2", R("ICTMR%d" % n, 1))),
            CB("captureMode%d" % n, "Capture Operating Mode:",
               *[O(nm, tx, R("ICM%d" % n, v), *([] if v == 0 else [Pin("IC%d" % n, "Input")]))
                 for nm, tx, v in modes]),
            CB("captureEvent%d" % n, "Capture Events per Interrupt:",
               *[O("events%d" % (v + 1), "Interrupt on %s capture" % w, R("ICI%d" % n, v))
                 for v, w in enumerate(("every", "every 2nd", "every 3rd", "every 4th"))]),
            idle("ICSIDL%d" % n, "operateDuringIdle%d" % n),
        ] + interrupt_pair(str(n), "IC%d" % n)
    return FeatureDoc(PREFIX + "InputCapture", "IC", [Group("channels", "Input Capture Settings", settings)])


def output_compare():
    modes = [("disabled", "Compare channel disabled", 0), ("singleLow", "Single compare, drive low", 1),
             ("singleHigh", "Single compare, drive high", 2), ("toggle", "Compare toggles the pin", 3),
             ("delayedPulse", "Delayed one-shot pulse", 4), ("continuousPulse", "Continuous pulses", 5),
             ("pwm", "PWM, fault pin disabled", 6), ("pwmFault", "PWM, fault pin enabled", 7)]
    settings = [
        TB("setOCxR%indexControl%", "OC%indexControl%R (hex):", copies=8),
        TB("setOCxRS%indexControl%", "OC%indexControl%RS (hex):", copies=8),
    ]
    for n in range(1, 9):
        settings += [
            CB("timerSelection%d" % n, "Timebase for input compare:",
               O("timer2", "Timer 2", R("OCTSEL%d" % n, 0)), O("timer3", "Timer 3", R("OCTSEL%d" % n, 1))),
            CB("compareMode%d" % n, "Compare Operating Mode:",
               *[O(nm, tx, R("OCM%d" % n, v), *([] if v == 0 else [Pin("OC%d" % n, "Output")]))
                 for nm, tx, v in modes]),
            idle("OCSIDL%d" % n, "operateDuringIdle%d" % n),
        ] + interrupt_pair(str(n), "OC%d" % n)
    return FeatureDoc(PREFIX + "OutputCompare", "OC", [Group("channels", "Output Compare Settings", settings)])


def motor_pwm():
    groups = []
    for n in range(1, 5):
        p = "motorPwm%d" % n
        state = lambda nm, fld: CB(nm, nm, O("inactive", "Inactive", R(fld, 0)), O("active", "Active", R(fld, 1)))
        groups.append(Group("pair%d" % n, "PWM %d" % n, [
            CB(p + "HiPinConfig", "High Side:", O("io", "General I/O", R("PEN%dH" % n, 0)),
               O("pwm", "PWM output", R("PEN%dH" % n, 1), Pin("PWM%dH" % n, "Output"))),
            CB(p + "LoPinConfig", "Low Side:", O("io", "General I/O", R("PEN%dL" % n, 0)),
               O("pwm", "PWM output", R("PEN%dL" % n, 1), Pin("PWM%dL" % n, "Output"))),
            CB(p + "PinPairConfig", "Pin Pair:", O("complementary", "Complementary", R("PMOD%d" % n, 0)),
               O("independent", "Independent", R("PMOD%d" % n, 1))),
            TB(p + "DesiredDuty", "Desired Duty:"),
            GEN(p + "DutyError", "Duty Error:"),
            CB(p + "DeadTimeGoingActive", "Active Dead Time:", O("deadTimeA", "Dead time A", R("DTS%dA" % n, 0)),
               O("deadTimeB", "Dead time B", R("DTS%dA" % n, 1))),
            CB(p + "DeadTimeGoingInactive", "Inactive Dead Time:",
               O("deadTimeA", "Dead time A", R("DTS%dI" % n, 0)), O("deadTimeB", "Dead time B", R("DTS%dI" % n, 1))),
            CB(p + "HiOverride", "High Side Override:", O("pwm", "Driven by PWM", R("POVD%dH" % n, 1)),
               O("inactive", "Forced inactive", R("POVD%dH" % n, 0), R("POUT%dH" % n, 0)),
               O("active", "Forced active", R("POVD%dH" % n, 0), R("POUT%dH" % n, 1))),
            CB(p + "LoOverride", "Low Side Override:", O("pwm", "Driven by PWM", R("POVD%dL" % n, 1)),
               O("inactive", "Forced inactive", R("POVD%dL" % n, 0), R("POUT%dL" % n, 0)),
               O("active", "Forced active", R("POVD%dL" % n, 0), R("POUT%dL" % n, 1))),
            CK(p + "FaultAEnable", "Enable Fault A", on=[R("FAEN%d" % n, 1)], off=[R("FAEN%d" % n, 0)]),
            state(p + "FaultAPinHiState", "FAOV%dH" % n),
            state(p + "FaultAPinLoState", "FAOV%dL" % n),
            CK(p + "FaultBEnable", "Enable Fault B", on=[R("FBEN%d" % n, 1)], off=[R("FBEN%d" % n, 0)]),
            state(p + "FaultBPinHiState", "FBOV%dH" % n),
            state(p + "FaultBPinLoState", "FBOV%dL" % n),
        ]))
    postscales = [O("post%d" % (v + 1), "1:%d" % (v + 1), R("PTOPS", v)) for v in range(16)]
    sev_post = [O("post%d" % (v + 1), "1:%d" % (v + 1), R("SEVOPS", v)) for v in range(16)]
    groups += [
        Group("timeBase", "Time Base", [
            CB("motorPwmTimeBaseMode", "Timer Base Mode:", O("freeRunning", "Free running", R("PTMOD", 0)),
               O("singleEvent", "Single event", R("PTMOD", 1)),
               O("continuousUpDown", "Continuous up/down counting", R("PTMOD", 2)),
               O("upDownDoubleUpdate", "Up/down with double updates", R("PTMOD", 3))),
            CB("timebasePwmICPrescale", "Prescale:",
               *[O("prescale%d" % d, "1:%d" % d, R("PTCKPS", v)) for v, d in enumerate((1, 4, 16, 64))]),
            TB("motorPwmDesiredPeriod", "Desired Period:"),
            GEN("motorPeriodError", "Period Error:"),
            CB("motorCountUpDnDirection", "Count Direction:", O("up", "Counting up"), O("down", "Counting down")),
            CB("idleMode", "Idle Mode:", O("continue", "Continue in Idle", R("PTSIDL", 0)),
               O("stop", "Stop in Idle", R("PTSIDL", 1))),
            CK("enableOnStartUp", "Enable on Startup", on=[R("PTEN", 1)], off=[R("PTEN", 0)]),
            CK("syncOverridesToPwmPeriod", "Sync PWM Override to PWM Period", on=[R("OSYNC", 1)], off=[R("OSYNC", 0)]),
            CK("pwmUpdateEnable", "PWM Update Enabled", on=[R("UDIS", 0)], off=[R("UDIS", 1)], default_enable=True),
            CK("enableMotorPwmInterrupt", "Enable Interrupt on Startup", on=[R("PWMIE", 1)], off=[R("PWMIE", 0)]),
            PRIO("motorPwmInterruptPriority", "PWMIP"),
            CB("motorPwmInterruptPostscaler", "Timebase Post Scaler:", *postscales),
        ]),
        Group("deadTimes", "Dead Times", [
            CB("deadTimeAPrescale", "Dead Time A Prescale:",
               *[O("prescale%d" % d, "1:%d" % d, R("DTAPS", v)) for v, d in enumerate((1, 2, 4, 8))]),
            TB("desiredDeadTimeA", "Desired Dead Time A:"),
            GEN("deadTimeAError", "Dead Time A Error:"),
            CB("deadTimeBPrescale", "Dead Time B Prescale:",
               *[O("prescale%d" % d, "1:%d" % d, R("DTBPS", v)) for v, d in enumerate((1, 2, 4, 8))]),
            TB("desiredDeadTimeB", "Desired Dead Time B:"),
            GEN("deadTimeBError", "Dead Time B Error:"),
        ]),
        Group("specialEvent", "Special Event", [
            TB("specialEventTriggerPoint", "Trigger Count:"),
            CB("motorPwmSpecialEventPostscaler", "Postscaler:", *sev_post),
            CB("motorPwmSpecialEventUpDn", "Count Duration:", O("up", "Trigger while counting up", R("SEVTDIR", 0)),
               O("down", "Trigger while counting down", R("SEVTDIR", 1))),
        ]),
        Group("pinState", "Pin State", [
            CB("motorPwmPortPinReset", "Pin Operation on Reset:",
               O("tristate", "Pins tri-stated at reset", R("PWMPIN", 1)),
               O("drive", "Pins driven by the PWM at reset", R("PWMPIN", 0))),
            CB("motorPwmHiPinPolarity", "High Pin Polarity:", O("activeHigh", "Active high", R("HPOL", 1)),
               O("activeLow", "Active low", R("HPOL", 0))),
            CB("motorPwmLoPinPolarity", "Low Pin Polarity:", O("activeHigh", "Active high", R("LPOL", 1)),
               O("activeLow", "Active low", R("LPOL", 0))),
        ]),
        Group("faultModes", "Fault Modes", [
            CB("motorPwmFaultAMode", "Fault A Mode:", O("latched", "Latched", R("FLTAM", 0)),
               O("cycleByCycle", "Cycle by cycle", R("FLTAM", 1))),
            CB("motorPwmFaultBMode", "Fault B Mode:", O("latched", "Latched", R("FLTBM", 0)),
               O("cycleByCycle", "Cycle by cycle", R("FLTBM", 1))),
        ]),
    ]
    return FeatureDoc(PREFIX + "MotorPWM", "PWM", groups)


def spi():
    return FeatureDoc(PREFIX + "SPI", "SPI", [
        Group("communication", "Communication Settings", [
            CK("enable", "Enable on Startup",
               on=[R("SPIEN", 1), Pin("SCK%instance%", "Output"), Pin("SDI%instance%", "Input")],
               off=[R("SPIEN", 0)]),
            CK("enableSDOx", "Enable data output on SDOx pin",
               on=[R("DISSDO", 0), Pin("SDO%instance%", "Output")], off=[R("DISSDO", 1)], default_enable=True),
            idle("SPISIDL"),
            CB("dataFormat", "Data Format:", O("byte", "8-bit (byte)", R("MODE16", 0)),
               O("word", "16-bit (word)", R("MODE16", 1))),
            CB("idleClockState", "Idle Clock Parity:", O("low", "Idle low", R("CKP", 0)), O("high", "Idle high", R("CKP", 1))),
            CB("transmitClockEdge", "Transmission Clock Edge:",
               O("idleToActive", "Idle to active", R("CKE", 0)), O("activeToIdle", "Active to idle", R("CKE", 1))),
            CB("SPIMode", "SPI Mode (Clock/Framing/Slave Select):",
               O("master", "Master, no framing", R("MSTEN", 1), R("FRMEN", 0), R("SSEN", 0)),
               O("slave", "Slave, no slave select", R("MSTEN", 0), R("FRMEN", 0), R("SSEN", 0)),
               O("slaveSS", "Slave with slave select", R("MSTEN", 0), R("FRMEN", 0), R("SSEN", 1),
                 Pin("SS%instance%", "Input")),
               O("masterFramed", "Master, framed (sync pulse output)", R("MSTEN", 1), R("FRMEN", 1),
                 R("SPIFSD", 0), Pin("SS%instance%", "Output")),
               O("slaveFramed", "Slave, framed (sync pulse input)", R("MSTEN", 0), R("FRMEN", 1),
                 R("SPIFSD", 1), Pin("SS%instance%", "Input"))),
        ]),
        Group("master", "Master", [
            CB("dataInputPhase", "Data Input Sample Instant:", O("middle", "Middle of output time", R("SMP", 0)),
               O("end", "End of output time", R("SMP", 1))),
            GEN("baudRate", "SPI Baud Rate:"),
            CB("prescaleA", "Primary Prescaler:",
               *[O("primary%d" % d, "1:%d" % d, R("PPRE", v)) for v, d in ((3, 1), (2, 4), (1, 16), (0, 64))]),
            CB("prescaleB", "Secondary Prescaler:",
               *[O("secondary%d" % d, "1:%d" % d, R("SPRE", 8 - d)) for d in range(1, 9)]),
        ]),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "SPI%instance%")]),
    ])


def i2c():
    return FeatureDoc(PREFIX + "I2C", "I2C", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("I2CEN", 1), Pin("SCL", "I/O"), Pin("SDA", "I/O")],
               off=[R("I2CEN", 0)]),
            CK("enableSlew", "Enable Slew Rate Control", on=[R("DISSLW", 0)], off=[R("DISSLW", 1)]),
            CK("enableInputCheck", "Enable checking of input levels", on=[R("SMEN", 1)], off=[R("SMEN", 0)]),
            idle("I2CSIDL"),
            CK("interruptEnable", "Enable Interrupt on Startup", on=[R("MI2CIE", 1), R("SI2CIE", 1)],
               off=[R("MI2CIE", 0), R("SI2CIE", 0)]),
            PRIO("interruptPriority", "MI2CIP", also=["SI2CIP"]),
            CB("mode", "Mode:", O("master", "Master, Fcy clock"), O("masterFirmware", "Master, Firmware controlled"),
               O("slave7", "Slave, 7bit"), O("slave10", "Slave, 10bit")),
            CK("enableSMBus", "Enable SMBus"),
        ]),
        Group("masterSettings", "Master", [
            TB("baudRate", "Baud Rate:"),
            CB("baudRateUnits", "Units", O("kbps", "kbps"), O("bps", "bps")),
            GEN("baudRateError", "% Error:"),
        ]),
        Group("slaveSettings", "Slave", [
            CB("addrLen", "Address Length:", O("seven", "7", R("A10M", 0)), O("ten", "10", R("A10M", 1))),
            TB("nodeAddr", "Node Address:"),
            CK("enableSWStretch", "Enable SW-controlled clock stretching", on=[R("STREN", 1)], off=[R("STREN", 0)]),
            CK("enableGCADetect", "Enable General Call Address Detect", on=[R("GCEN", 1)], off=[R("GCEN", 0)]),
            CK("enableIPMI", "Enable IPMI", on=[R("IPMIEN", 1)], off=[R("IPMIEN", 0)]),
        ]),
    ])


def uart():
    return FeatureDoc(PREFIX + "UART", "UART", [
        Group("communication", "Communication Settings", [
            CK("enable", "Enable on Startup", on=[R("UARTEN", 1), Pin("U%instance%RX", "Input")],
               off=[R("UARTEN", 0)]),
            TB("baudRate", "Baud Rate:", extras=[Extra("codeGen", {"type": "template"})]),
            CB("baudRateUnits", "Units", O("bps", "bps"), O("kbps", "kbps")),
            GEN("baudRateError", "% Error:"),
            CB("dataBits", "Data Bits:", O("eight", "8", R("D9", 0)), O("nine", "9", R("D9", 1))),
            CB("stopBits", "Stop Bits:", O("one", "1", R("STSEL", 0)), O("two", "2", R("STSEL", 1))),
            CB("parity", "Parity:", O("none", "None", R("PAR", 0)), O("even", "Even", R("PAR", 1)),
               O("odd", "Odd", R("PAR", 2))),
            CB("operateDuringSleep", "CPU Sleep Operation", O("sleep", "Sleep with the CPU", R("WAKE", 0)),
               O("wake", "Wake on start bit", R("WAKE", 1))),
            idle("USIDL"),
            CK("loopback", "Enable loopback between Tx & Rx", on=[R("LPBACK", 1)], off=[R("LPBACK", 0)]),
            CK("alternatePins", "Enable Alternate Pins", on=[R("ALTIO", 1)], off=[R("ALTIO", 0)]),
            CK("autoBaud", "Enable auto-baud detection", on=[R("ABAUD", 1)], off=[R("ABAUD", 0)]),
        ]),
        Group("receiver", "Receiver", [
            CK("addressDetectMode", "Enable Address Detect Mode", on=[R("ADDEN", 1)], off=[R("ADDEN", 0)]),
            CK("receiverInterruptEnable", "Enable Interrupt on Startup", on=[R("U%instance%RXIE", 1)],
               off=[R("U%instance%RXIE", 0)]),
            PRIO("receiverInterruptPriority", "U%instance%RXIP"),
            CB("receiverInterruptConfig", "Generate Int on buffersize:",
               O("oneChar", "1 character", R("URXISEL", 0)), O("threeChars", "3 characters", R("URXISEL", 2)),
               O("fourChars", "4 characters (buffer full)", R("URXISEL", 3))),
        ]),
        Group("transmitter", "Transmitter", [
            CK("transmitEnable", "Enable Transmit", on=[R("UTXEN", 1), Pin("U%instance%TX", "Output")],
               off=[R("UTXEN", 0)]),
            CK("transmitInterruptEnable", "Enable Interrupt on Startup", on=[R("U%instance%TXIE", 1)],
               off=[R("U%instance%TXIE", 0)]),
            PRIO("transmitInterruptPriority", "U%instance%TXIP"),
            CB("transmitInterruptConfig", "Generate Int on buffersize:",
               O("oneChar", "1 character sent", R("UTXISEL", 0)), O("empty", "Buffer empty", R("UTXISEL", 1))),
        ]),
        # An asynchronous UART: its receiver runs whenever the UART does and
        # its clock is always the baud rate generator.
        Group("mode", "Mode", [
            FIXED("receiverMode", "Receiver Mode:", "continuous", "Continuous receive"),
            FIXED("masterSlave", "Clock Source:", "baudGenerator", "Internal baud rate generator"),
        ]),
    ])


def adc(file, name, inputs=range(16), ten_bit=False, pwm_trigger=True):
    """An A/D converter of the family: the 12-bit one, or the 10-bit one with
    its sampling modes and the CH1 to CH3 inputs. inputs are the analog
    inputs the device brings out; the configure and scan rows and the input
    lists name only those."""
    clock = [O("tcy%d" % i, "Tad = %s Tcy" % ("%g" % ((i + 1) / 2)), R("ADRC", 0), R("ADCS", i)) for i in range(8)]
    clock.append(O("internalRC", "Internal RC clock", R("ADRC", 1), R("ADCS", 0)))
    triggers = [O("manual", "Clearing the SAMP bit", R("SSRC", 0)), O("int0", "INT0 pin", R("SSRC", 1)),
                O("timer3", "Timer 3 compare", R("SSRC", 2))]
    if pwm_trigger:
        triggers.append(O("pwm", "Motor PWM special event", R("SSRC", 3)))
    triggers.append(O("auto", "Internal counter (auto-convert)", R("SSRC", 7)))
    an = lambda setting, caption, field: CB(setting, caption, *[O("an%d" % n, "AN%d" % n, R(field, n)) for n in inputs])
    negative = lambda setting, caption, field: CB(setting, caption, O("vrefMinus", "VREF-", R(field, 0)),
                                                  O("an1", "AN1", R(field, 1)))
    sampling = [
        CK("alternateSampAB", "Alt. between Sample A & B inputs", on=[R("ALTS", 1)], off=[R("ALTS", 0)]),
        CK("scanInputs", "Enable alt scanning of different A/D inputs", on=[R("CSCNA", 1)], off=[R("CSCNA", 0)]),
    ]
    if ten_bit:
        sampling.append(CB("sampleMode", "Sampling Mode:", O("ch0", "CH0 only", R("CHPS", 0), R("SIMSAM", 0)),
                           O("ch01Simultaneous", "CH0 and CH1 simultaneously", R("CHPS", 1), R("SIMSAM", 1)),
                           O("ch01Sequential", "CH0 and CH1 in sequence", R("CHPS", 1), R("SIMSAM", 0)),
                           O("ch0123Simultaneous", "CH0 to CH3 simultaneously", R("CHPS", 2), R("SIMSAM", 1)),
                           O("ch0123Sequential", "CH0 to CH3 in sequence", R("CHPS", 2), R("SIMSAM", 0))))
    sampling.append(CB("sampleAutoStart", "Sampling Start Mode:", O("manual", "Manual (SAMP bit)", R("ASAM", 0)),
                       O("auto", "Automatic after conversion", R("ASAM", 1))))
    rows = [CK("%dInputConfigured" % n, "Pin %d" % n, on=[R("PCFG%d" % n, 0), Pin("AN%d" % n, "Input")],
               off=[R("PCFG%d" % n, 1)]) for n in inputs]
    rows += [CK("%dInputScanned" % n, "Input %d" % n, on=[R("CSSL%d" % n, 1)], off=[R("CSSL%d" % n, 0)])
             for n in inputs]
    lists = [an("sampleAPosInput", "Sample A Pos. Input:", "CH0SA"),
             negative("sampleANegInput", "Sample A Neg. Input:", "CH0NA"),
             an("sampleBPosInput", "Sample B Pos. Input:", "CH0SB"),
             negative("sampleBNegInput", "Sample B Neg. Input:", "CH0NB")]
    if ten_bit:
        # CH1 to CH3 sample AN0 to AN2 or AN3 to AN5 against VREF- (their
        # other negative inputs are the upper inputs, left out here).
        for ab in "AB":
            lists += [CB("sample%sPosInput123" % ab, "Sample %s Pos. Input:" % ab,
                         O("an012", "AN0, AN1, AN2", R("CH123S" + ab, 0)), O("an345", "AN3, AN4, AN5", R("CH123S" + ab, 1))),
                      CB("sample%sNegInput123" % ab, "Sample %s Neg. Input:" % ab,
                         O("vrefMinus", "VREF-", R("CH123N" + ab, 0)))]
    return FeatureDoc(file, name, [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("ADON", 1)], off=[R("ADON", 0)]),
            CB("dataOutputFormat", "Data Output Format:", O("integer", "Integer", R("FORM", 0)),
               O("signedInteger", "Signed integer", R("FORM", 1)), O("fractional", "Fractional", R("FORM", 2)),
               O("signedFractional", "Signed fractional", R("FORM", 3))),
            CB("voltageRef", "Voltage Ref Sources:", O("avdd", "AVDD / AVSS", R("VCFG", 0)),
               O("vrefPlus", "VREF+ / AVSS", R("VCFG", 1), Pin("VREF+", "Input")),
               O("vrefMinus", "AVDD / VREF-", R("VCFG", 2), Pin("VREF-", "Input")),
               O("external", "VREF+ / VREF-", R("VCFG", 3), Pin("VREF+", "Input"), Pin("VREF-", "Input"))),
            CB("operateDuringSleep", "CPU Sleep Operation", O("stop", "Stop in Sleep"), O("continue", "Convert in Sleep (RC clock)")),
            idle("ADSIDL"),
        ]),
        Group("sampling", "Sampling Mode", sampling),
        Group("conversion", "Conversion Mode", [
            CB("triggerSource", "Trigger Source:", *triggers),
            TB("samplePeriod", "Sample Period:"),
            GEN("samplePeriodError", "% Error:"),
            CB("conversionInt", "Conversions / Int:",
               *[O("conv%d" % (v + 1), "%d" % (v + 1), R("SMPI", v)) for v in range(16)]),
            GEN("conversionPeriod", "Conversion Period:"),
            CB("clockSource", "Clock Source", *clock),
            CB("bufferMode", "A/D Buffer Fill Mode:", O("single", "One 16-word buffer", R("BUFM", 0)),
               O("split", "Two 8-word buffers", R("BUFM", 1))),
            APPLY(),
        ]),
        Group("inputs", "A/D Input Settings", rows + lists),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "ADC")]),
    ])


QEI_PRESCALE = [(0, "1:1"), (1, "1:8"), (2, "1:64"), (3, "1:256")]


def _qei_prescale():
    return CB("prescale", "Timer Clock Prescale:",
              *[O("prescale%s" % t.split(":")[1], t, R("TQCKPS", v)) for v, t in QEI_PRESCALE])


def _qei_direction():
    return CB("countDirectionControl", "Count Direction Control:",
              O("upDnBit", "Set by the UPDN bit", R("UPDNSRC", 0)),
              O("qebPin", "Set by the QEB pin", R("UPDNSRC", 1), Pin("QEB", "Input")))


def _qei_filter(name, caption, field):
    return CB(name, caption, *[O("ratio%d" % (1 << v), "1:%d" % (1 << v), R(field, v)) for v in range(8)])


def qei():
    """The encoder interface in its quadrature modes: the mode bits are split
    so that resolution and reset source are set by two lists."""
    on = lambda: [Pin("QEA", "Input"), Pin("QEB", "Input")]
    return FeatureDoc(PREFIX + "QEI", "QEI", [
        Group("mode", "Operational Settings", [
            CB("measMode", "Measurement Mode:", O("off", "Interface off", R("QEIM2", 0), R("QEIM1", 0)),
               O("x2", "x2 resolution (QEA edges)", R("QEIM2", 1), R("QEIM1", 0), *on()),
               O("x4", "x4 resolution (QEA and QEB edges)", R("QEIM2", 1), R("QEIM1", 1), *on())),
            CB("resetMode", "Reset Mode:", O("maxCount", "Reset on a MAXCNT match", R("QEIM0", 1)),
               O("index", "Reset by the index pulse", R("QEIM0", 0), Pin("INDX", "Input"))),
            idle("QEISIDL"),
            CB("posCountReset", "Pos. Counter Reset:", O("noReset", "Index pulse does not reset the counter", R("POSRES", 0)),
               O("reset", "Index pulse resets the counter", R("POSRES", 1))),
            CB("countDirection", "Count Direction Status:", O("io", "Not output", R("PCDOUT", 0)),
               O("output", "Direction status output", R("PCDOUT", 1))),
            CK("swapAB", "Swap A and B", on=[R("SWPAB", 1)], off=[R("SWPAB", 0)]),
        ]),
        Group("filters", "Noise Filters", [
            CB("enableQEABFilters", "Enable Digital Filter on QEA/QEB Pins:", O("disabled", "Disabled", R("QEOUT", 0)),
               O("enabled", "Enabled", R("QEOUT", 1))),
            _qei_filter("selectQEABFilters", "QEA/B Digital Filter Clock Ratio:", "QECK"),
            CB("enableINDXFilters", "Enable Digital Filter on INDX Pin:", O("disabled", "Disabled", R("INDOUT", 0)),
               O("enabled", "Enabled", R("INDOUT", 1))),
            _qei_filter("selectINDXFilters", "INDX Digital Filter Clock Ratio:", "INDCK"),
        ]),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "QEI")]),
    ])


def qei_timer(counter):
    """The encoder's position counter as a 16-bit timer (instruction clock) or
    counter (clock on QEA); MAXCNT holds the period."""
    mode = [R("QEIM2", 0), R("QEIM1", 0), R("TQCS", 1 if counter else 0)]
    pin = [Pin("QEA", "Input")] if counter else []
    settings = [
        CK("enable", "Enable on Startup", on=[R("QEIM0", 1)] + mode + pin, off=[R("QEIM0", 0)] + mode),
        _qei_prescale(),
    ]
    if not counter:
        settings += [GEN("timerFrequency", "Timer Frequency:"),
                     CK("gatedTimeEnable", "Gated Time Accumulation", on=[R("TQGATE", 1), Pin("QEA", "Input")],
                        off=[R("TQGATE", 0)])]
    settings += [_qei_direction(), idle("QEISIDL")]
    name, file = ("16bitCounterQEI", "QEICounter16") if counter else ("16bitTimerQEI", "QEITimer16")
    return FeatureDoc(PREFIX + file, name, [
        Group("operational", "Operational Settings", settings),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "QEI")]),
    ])


def _tq_list(name, caption, field, count):
    return CB(name, caption, *[O("tq%d" % d, "%d TQ" % d, R(field, d - 1)) for d in range(1, count + 1)])


CAN_SOURCES = [("invalidMessage", "IVRIE", "Invalid Message Received"), ("busWakeup", "WAKIE", "Bus Wake-up Activity"),
               ("receive0", "RX0IE", "New data in Receive Buffer 0"), ("receive1", "RX1IE", "New data in Receive Buffer 1"),
               ("transmit0", "TX0IE", "Transmit Buffer 0 empty"), ("transmit1", "TX1IE", "Transmit Buffer 1 empty"),
               ("transmit2", "TX2IE", "Transmit Buffer 2 empty"), ("RXTXErrors", "ERRIE", "Transmission or Reception Errors")]


def can():
    """A CAN module: bit timing from the time-quantum lists (the texts start
    with the number of quanta, the prescaler's holds its register value in
    parentheses), identifiers typed in hexadecimal."""
    rx, tx = Pin("C%instance%RX", "Input"), Pin("C%instance%TX", "Output")
    modes = [O("normal", "Normal operation", R("REQOP", 0), rx, tx), O("disable", "Disabled", R("REQOP", 1)),
             O("loopback", "Loopback", R("REQOP", 2)), O("listenOnly", "Listen only", R("REQOP", 3), rx),
             O("configuration", "Configuration", R("REQOP", 4)), O("listenAll", "Listen to all messages", R("REQOP", 7), rx)]
    check = lambda name, caption, field: CK(name, caption, on=[R(field, 1)], off=[R(field, 0)])
    return FeatureDoc(PREFIX + "CAN", "CAN", [
        Group("operational", "Operational Settings", [
            CB("operationModeStatus", "Post-config. operating mode:", *modes),
            RANGE_CB("baudRatePrescaler", "Baud Rate Prescaler:", 63, "brp%index%", "TQ = 2 x (%index% + 1) / FCAN",
                     [R("BRP", "%index%")]),
            CB("multiplyFcy", "FCAN:", O("fcy", "Fcy", R("CANCKS", 1)), O("fcy4", "4Fcy", R("CANCKS", 0))),
            GEN("baud", "Baud Rate:"),
            idle("CSIDL"),
            _tq_list("propagationTimeSegment", "Propagation Time Segment:", "PRSEG", 8),
            _tq_list("phaseBufferSegmentLength", "Phase Segment 1 Time:", "SEG1PH", 8),
            CB("lineSampleRate", "Sample CAN bus line:", O("once", "Once at the sample point", R("SAM", 0)),
               O("three", "Three times", R("SAM", 1))),
            _tq_list("phaseBufferSegment2Length", "Phase Segment 2 Time:", "SEG2PH", 8),
            CB("phase2TimeSelect", "Phase 2 Time Select:", O("programmable", "Freely programmable", R("SEG2PHTS", 1)),
               O("derived", "Maximum of phase 1 and processing time", R("SEG2PHTS", 0))),
            _tq_list("syncJumpWidth", "Sync. Jump Width Time:", "SJW", 4),
            check("enableEventCapture", "Enable CAN event capture", "CANCAP"),
            check("filterWakeup", "Enable CAN bus filter during wake-up from SLEEP", "WAKFIL"),
        ]),
        Group("transmitter", "Transmitter", [
            check("abortTransmissions", "Abort all pending transmissions on Startup", "ABAT"),
            CK("TxRTRSet%indexControl%", "Message has TXRTR bit set", on=[R("TXRTR_TX%indexControl%", 1)],
               off=[R("TXRTR_TX%indexControl%", 0)], copies=2),
            CK("messageSendRequest%indexControl%", "Send Message Request", on=[R("TXREQ_TX%indexControl%", 1)],
               off=[R("TXREQ_TX%indexControl%", 0)], copies=2),
            CB("dataCodeLengthTX%indexControl%", "Data Code Length:",
               *[O("bytes%d" % d, "%d" % d, R("DLC_TX%indexControl%", d)) for d in range(9)], copies=2),
            CB("transmitPriority%indexControl%", "Message TX Priority:",
               *[O("priority%d" % v, t, R("TXPRI_TX%indexControl%", v))
                 for v, t in ((0, "Lowest"), (1, "Low intermediate"), (2, "High intermediate"), (3, "Highest"))],
               copies=2),
            CB("messageIDEN%indexControl%", "Message ID:", O("standard", "Standard", R("TXIDE_TX%indexControl%", 0)),
               O("extended", "Extended", R("TXIDE_TX%indexControl%", 1)), copies=2),
            TB("TXSID%indexControl%", "Transmit Buffer SID:", copies=2),
            TB("TXEID%indexControl%", "Transmit Buffer EID:", copies=2),
        ]),
        Group("receiver", "Receiver", [
            check("doubleBufferEnable", "Enable writes to Receive Buffer 1 on overflow of Buffer 0", "DBEN"),
            CB("receiveBufferOperatingMode", "Receive Buffer 0 operating mode:",
               O("valid", "Receive all valid messages", R("RXM0", 0)),
               O("standard", "Only standard identifiers", R("RXM0", 1)),
               O("extended", "Only extended identifiers", R("RXM0", 2)),
               O("all", "Receive all messages, errors too", R("RXM0", 3))),
            TB("sid%indexControl%", "Filter %indexControl% SID:", copies=5),
            TB("eid%indexControl%", "Filter %indexControl% EID:", copies=5),
            CK("eidEn%indexControl%", "Enable EID", on=[R("EXIDE_F%indexControl%", 1)],
               off=[R("EXIDE_F%indexControl%", 0)], copies=5),
            TB("sidMask%indexControl%", "Mask %indexControl% SID:", copies=1),
            TB("eidMask%indexControl%", "Mask %indexControl% EID:", copies=1),
            CK("eidMaskEn%indexControl%", "Match Message Type", on=[R("MIDE_M%indexControl%", 1)],
               off=[R("MIDE_M%indexControl%", 0)], copies=1),
        ]),
        Group("interrupt", "Interrupt", [*interrupt_pair("", "C%instance%")]
              + [check(name, text, field) for name, field, text in CAN_SOURCES]),
    ])


def dci():
    """The data converter interface: the bit clock of the "internal" source
    is computed from the clock rate (register BCG)."""
    slots = lambda kind, field: CK("slot%s%%indexControl%%" % kind, "Slot %indexControl%",
                                  on=[R(field + "%indexControl%", 1)], off=[R(field + "%indexControl%", 0)], copies=15)
    return FeatureDoc(PREFIX + "DCI", "DCI", [
        Group("operational", "Operational Settings", [
            CK("enable", "Enable on Startup", on=[R("DCIEN", 1), Pin("CSDI", "Input"), Pin("CSDO", "Output")],
               off=[R("DCIEN", 0)]),
            CB("wordSize", "Word Size (bits):", *[O("bits%d" % d, "%d" % d, R("WS", d - 1)) for d in range(16, 3, -1)]),
            CB("cSDOControl", "Serial data transmitted during disabled time slots:",
               O("zeros", "Zeros", R("CSDOM", 0)), O("tristate", "Tri-state (pin released)", R("CSDOM", 1))),
            CB("underflowMode", "Serial data transmitted on underflow:", O("zeros", "Zeros", R("UNFM", 0)),
               O("last", "The last word written", R("UNFM", 1))),
            CK("loopbackEnable", "Enable loopback on input & output pins", on=[R("DLOOP", 1)], off=[R("DLOOP", 0)]),
            idle("DCISIDL"),
            CB("bufferLength", "Buffer Length (words):", *[O("words%d" % d, "%d" % d, R("BLEN", d - 1)) for d in range(1, 5)]),
        ]),
        Group("sampleClock", "Sample Clock", [
            CB("clockSource", "Clock Source:", O("internal", "Internal (CSCK output)", R("CSCKD", 0), Pin("CSCK", "Output")),
               O("external", "External (CSCK input)", R("CSCKD", 1), Pin("CSCK", "Input"))),
            TB("clockRate", "Clock Rate:"),
            CB("clockEdgeControl", "Clock Edge:", O("falling", "Sample on the falling edge", R("CSCKE", 0)),
               O("rising", "Sample on the rising edge", R("CSCKE", 1))),
        ]),
        Group("frameSync", "Frame Sync", [
            CB("frameSyncMode", "Mode:", O("multiChannel", "Multi-channel", R("COFSM", 0)), O("i2s", "I2S frame", R("COFSM", 1)),
               O("acLink16", "AC-link, 16-bit", R("COFSM", 2)), O("acLink20", "AC-link, 20-bit", R("COFSM", 3))),
            CB("frameSyncMaster", "Pulse Source:", O("master", "Master (COFS output)", R("COFSD", 0), Pin("COFS", "Output")),
               O("slave", "Slave (COFS input)", R("COFSD", 1), Pin("COFS", "Input"))),
            CB("dataJustification", "Data Justification:",
               O("afterSync", "Data starts one clock after the frame sync", R("DJST", 0)),
               O("withSync", "Data starts with the frame sync", R("DJST", 1))),
        ]),
        Group("timeSlots", "Time Slots", [
            CB("frameLength", "Number of Time Slots (data words) in a Frame:",
               *[O("slots%d" % d, "%d" % d, R("COFSG", d - 1)) for d in range(1, 17)]),
            slots("TX", "TSE"), slots("RX", "RSE"),
        ]),
    ])


def emi():
    """The external memory interface: enabling it takes the bus pins."""
    bus = [Pin("EMAD%d" % n, "I/O") for n in range(8)] + [Pin(n, "Output") for n in ("ALE", "EMCS", "EMRD", "EMWR")]
    return FeatureDoc(PREFIX + "EMI", "EMI", [
        Group("operational", "Operational Settings", [
            CK("enable", "Microprocessor Mode or Enable on Startup", on=[R("EMIEN", 1)] + bus, off=[R("EMIEN", 0)]),
            CB("byteWriteMode", "16Bit Mode:", O("wordWrite", "Word write", R("WM", 0)),
               O("byteSelect", "Byte select", R("WM", 1)), O("byteWrite", "Byte write", R("WM", 2))),
        ]),
    ])


def brownout():
    return FeatureDoc(PREFIX + "BOR", "BOR", [
        Group("bor", "BOR/POR Settings", [
            CK("clearBits", "Clear POR and BOR on Startup", on=[R("POR", 0), R("BOR", 0)], off=[]),
            CK("enableBOR", "Enable Brown-Out Reset (BOR)", on=[R("BOREN", 1)], off=[R("BOREN", 0)]),
            CB("BORThreshold", "BOR Threshold Voltage Level (Vbor):",
               *[O("bor%d" % v, t, R("BORV", v)) for v, t in ((3, "2.0V"), (2, "2.7V"), (1, "4.2V"), (0, "4.5V"))]),
            CB("PORTimerDelay", "POR Timer (PWRT) delay:",
               *[O("pwrt%d" % v, t, R("FPWRT", v)) for v, t in ((3, "64 ms"), (2, "16 ms"), (1, "4 ms"), (0, "Off"))]),
        ]),
    ])


def lvd():
    return lvd_doc(PREFIX, [(14, "4.6V"), (13, "4.3V"), (12, "4.1V"), (11, "3.9V"), (10, "3.7V"), (9, "3.6V"),
                            (8, "3.4V"), (7, "3.1V"), (6, "2.9V"), (5, "2.8V"), (4, "2.6V")])


def watchdog():
    return wdt_doc(PREFIX, "FWDTEN", [("1:%d" % d, "FWPSA", v) for v, d in enumerate((1, 8, 64, 512))],
                   [("1:%d" % (v + 1), "FWPSB", v) for v in range(16)], [("1:1",)], "2")


FEATURE_DOCS = [oscillator(), dsp_engine(), io_port(), change_notification(), rtc(), timer16(),
                timer32(2), timer32(4), timer16("sync"), timer16("async"), timer32(2, True), timer32(4, True), input_capture(), output_compare(), motor_pwm(), spi(), i2c(), uart(),
                qei(), qei_timer(False), qei_timer(True), can(), dci(), adc(PREFIX + "ADC12", "A2D12bit"), emi(), brownout(), lvd(), watchdog()]

_f = feature_entry_maker(FEATURE_DOCS)


def reset_group(entry):
    """The reset and supervision group every member of the family has."""
    return ("reset", "Reset", "Reset and Supervision",
            [entry("BOR", "", "BOR/POR", "Brownout"), entry("WDT", "", "Watchdog Timer", "WDT")])


def optional_section(entry):
    """The optional features of every member: the DSP engine and low-voltage detect."""
    return ("optional", [
        ("dsp", "DSP", "DSP Engine", [entry("DSP", "", "DSP", "Dsp")]),
        ("reset", "Supervision", "Supervision", [entry("LVD", "", "LVD", "LVD")]),
    ])


# The features sections of the device file:
# (type, [(group type, group name, caption, [feature entries])]).
FEATURE_SECTIONS = [
    ("required", [
        ("system", "Oscillator", "Oscillator", [_f("Oscillator", "", "Oscillator", "Oscillator")]),
        ("io", "IOPorts", "I/O Ports",
         [_f("IOPort", p, "Port " + p, "IOPort") for p in "ABCDEFG"] + [_f("CN", "1", "CN", "IOPort")]),
        ("timers", "Timers", "Timers and Counters",
         [_f("RTC", "", "RTC", "RTC")] + [_f("16bitTimer", str(t), "16-bit Timer %d" % t, "TimerR") for t in range(1, 6)]
         + [_f("32bitTimer2", "", "32-bit Timer 2/3", "TimerR"), _f("32bitTimer4", "", "32-bit Timer 4/5", "TimerR")]
         + [_f("16bitAsyncCounter", "1", "Async Counter 1", "Counter")]
         + [_f("16bitSyncCounter", str(t), "Sync Counter %d" % t, "Counter") for t in range(2, 6)]
         + [_f("32bitSyncCounter2", "", "Sync Counter 2/3", "Counter"),
            _f("32bitSyncCounter4", "", "Sync Counter 4/5", "Counter"),
            _f("16bitTimerQEI", "", "16-bit QEI Timer", "TimerR"), _f("16bitCounterQEI", "", "16-bit QEI Counter", "Counter")]),
        ("motor", "MotorControl", "Motor Control", [_f("PWM", "", "PWM", "PWM"), _f("QEI", "", "QEI", "QEI")]),
        ("capture", "CaptureCompare", "Capture and Compare",
         [_f("IC", "1", "Input Capture", "Capture"), _f("OC", "1", "Output Compare", "Compare")]),
        ("serial", "Serial", "Serial Interfaces",
         [_f("SPI", "1", "SPI1", "SPI"), _f("SPI", "2", "SPI2", "SPI"), _f("I2C", "", "I2C", "I2C"),
          _f("UART", "1", "UART1", "Uart"), _f("UART", "2", "UART2", "Uart"), _f("CAN", "1", "CAN1", "CAN"),
          _f("DCI", "", "DCI", "DCI")]),
        ("analog", "Analog", "Analog", [_f("A2D12bit", "", "12-Bit A to D", "ADC")]),
        ("ext", "ExternalInterface", "External Interface", [_f("EMI", "", "EMI", "EMI")]),
        reset_group(_f),
    ]),
    optional_section(_f),
]

DEVICES = [
    dict(name="sxTEQ41F7250", rev="B1", type="16-bit DSC", family="sxTEQ41F",
         ram=8192, flash=147456, eeprom=4096,
         ranges=[("-40C to +85C (Industrial)", [("4.5V to 5.5V", ["DC to 30 MIPS", "DC to 20 MIPS"]),
                                                ("3.0V to 3.6V", ["DC to 20 MIPS"]),
                                                ("2.5V to 3.0V", ["DC to 10 MIPS"])]),
                 ("-40C to +125C (Extended)", [("4.5V to 5.5V", ["DC to 20 MIPS"]),
                                               ("3.0V to 3.6V", ["DC to 15 MIPS"])])],
         package="TQFP80", packages=["TQFP80", "TQFP64"],
         docs=dict(dataSheet="sxTEQ41F7250_DataSheet", errata="sxTEQ41F7250_Errata",
                   programRef="sxTEQ41F_ProgrammersReference", familyRef="sxTEQ41F_FamilyReference"),
         template="sxTEQ41F_CodeTemplate", registers="sxTEQ41F7250_Registers",
         interrupts="sxTEQ41F7250_Interrupts", pins_word="sxTEQ41F7250"),
]
