"""The code templates of the two families.

A template is a list of blocks (name, caption, lines); a line is one of
  ("A", action, register, value, comment)   register step
  ("L", label, code, comment)               label line
  ("C", code)                               literal instruction
  ("I", include)                            include of an assembler file
  ("K", comment)                            comment line
The first block stands before the code section (configuration words);
every later one is part of the start-up routine."""


def A(action, register, value=None, comment=None, mask=None, por=None):
    return ("A", action, register, value, comment, mask, por)


def L(label, code=None, comment=None):
    return ("L", label, code, comment)


def C(code):
    return ("C", code)


def I(include):  # noqa: E743
    return ("I", include)


def K(comment):
    return ("K", comment)


def _wreg(*regs):
    return [A("WREG", r) for r in regs]


DSP = [
    ("Configuration", "Device configuration words", [
        K("Configuration words: clock, watchdog, reset and code protection"),
        I("init_px"),
        A("WCFG", "FOSC", comment="Start-up clock source and primary mode", mask="0xFFFF", por="0xC103"),
        A("WCFG", "FWDT", comment="Watchdog prescalers and enable"),
        A("WCFG", "FBORPOR", comment="MCLR, PWM pins, brown-out and power-up timer"),
        A("WCFG", "FGS", comment="General segment protection"),
    ]),
    ("Oscillator", "Clock postscaler and secondary oscillator", [
        K("OSCCON bytes are written through their unlock sequences"),
        A("LREG.b_H", "OSCCON", comment="configured high byte (new oscillator)"),
        A("W.b_L", "W1", "0x78", comment="first key of the high byte"),
        A("W.b_L", "W2", "0x9A"),
        C("MOV #OSCCONH, W3"),
        C("MOV.B W1, [W3]"),
        C("MOV.B W2, [W3]"),
        A("W.b_H", "OSCCON", "W0", comment="store the high byte"),
        A("LREG.b_L", "OSCCON", comment="configured low byte (postscaler, LP oscillator)"),
        A("W.b_L", "W1", "0x46", comment="first key of the low byte"),
        A("W.b_L", "W2", "0x57"),
        C("MOV #OSCCONL, W3"),
        C("MOV.B W1, [W3]"),
        C("MOV.B W2, [W3]"),
        A("W.b_L", "OSCCON", "W0", comment="store the low byte"),
    ]),
    ("Core", "CPU and DSP engine", [
        A("WREG", "CORCON", comment="Multiplier, rounding and saturation modes"),
    ]),
    ("Ports", "I/O ports and analog pins", [
        A("WREG", "ADPCFG", comment="Analog or digital pins"),
    ] + [A("WREG", r) for p in "ABCDEFG" for r in ("LAT" + p, "TRIS" + p)]
      + _wreg("CNEN1", "CNEN2", "CNPU1", "CNPU2")),
    ("Timers", "Timers 1 to 5", [
        step for t in range(1, 6) for step in (
            A("W", "T%dCON" % t, "0x0000", comment="stop timer %d while it is set up" % t),
            A("W", "TMR%d" % t, "0x0000"),
            A("WREG", "PR%d" % t, comment="period of timer %d" % t),
            A("WREG", "T%dCON" % t))
    ]),
    ("CaptureCompare", "Input capture and output compare", [
        A("WREG", "IC%dCON" % n) for n in range(1, 9)
    ] + [A("WREG", r) for n in range(0, 9) for r in ("OC%dR" % n, "OC%dRS" % n)]
      + [A("WREG", "OC%dCON" % n) for n in range(1, 9)]),
    ("MotorPWM", "Motor control PWM", [
        A("W", "PTCON", "0x0000", comment="time base off while the module is set up"),
        A("W", "PTMR", "0x0000"),
    ] + _wreg("PTPER", "SEVTCMP", "PWMCON1", "PWMCON2", "DTCON1", "DTCON2", "FLTACON", "FLTBCON", "OVDCON",
              "PDC1", "PDC2", "PDC3", "PDC4")
      + [A("WREG", "PTCON", comment="time base mode and enable last")]),
    ("Serial", "SPI, I2C and UART", [
        A("WREG", "SPI1CON"), A("WREG", "SPI1STAT"), A("WREG", "SPI2CON"), A("WREG", "SPI2STAT"),
        A("WREG", "I2CBRG", comment="I2C baud rate reload"), A("WREG", "I2CADD"), A("WREG", "I2CCON"),
        A("WREG", "U1BRG", comment="UART1 baud rate divisor"), A("WREG", "U1MODE"), A("WREG", "U1STA"),
        A("R", "U1RXREG", comment="discard stale receive data"),
        A("WREG", "U2BRG", comment="UART2 baud rate divisor"), A("WREG", "U2MODE"), A("WREG", "U2STA"),
        A("R", "U2RXREG", comment="discard stale receive data"),
    ]),
    ("EMI", "External memory interface", [
        A("WREG", "EMICON", comment="bus mode and enable"),
    ]),
    ("QEI", "Quadrature encoder interface", [
        A("W", "QEICON", "0x0000", comment="interface off while it is set up"),
        A("WREG", "DFLTCON", comment="digital noise filters"),
        A("W", "POSCNT", "0x0000"),
        A("WREG", "MAXCNT", comment="maximum count or timer period"),
        A("WREG", "QEICON", comment="mode last"),
    ]),
    ("DCI", "Data converter interface", [
        A("W", "DCICON1", "0x0000", comment="interface off while it is set up"),
        A("WREG", "DCICON2", comment="buffer, frame and word lengths"),
        A("WREG", "DCICON3", comment="bit clock generator"),
        A("WREG", "TSCON"), A("WREG", "RSCON"),
        A("WREG", "DCICON1", comment="enable last"),
    ]),
    ("CAN", "CAN module 1", [
        A("W", "C1CTRL", "0x0400", comment="request configuration mode"),
        A("WREG", "C1CFG1", comment="bit timing"), A("WREG", "C1CFG2"),
    ] + [A("WREG", "C1RX%s%s" % (f, r)) for f in ("F0", "F1", "F2", "F3", "F4", "F5", "M0", "M1")
         for r in ("SID", "EIDH", "EIDL")]
      + [A("WREG", "C1TX%d%s" % (n, r)) for n in range(3) for r in ("SID", "EID", "DLC")]
      + _wreg("C1RX0CON", "C1RX1CON", "C1INTE")
      + [A("WREG", "C1TX%dCON" % n) for n in range(3)]
      + [A("WREG", "C1CTRL", comment="operating mode last")]),
    ("ADC", "12-bit A/D converter", [
        A("WREG", "ADCHS"), A("WREG", "ADCSSL"), A("WREG", "ADCON3"), A("WREG", "ADCON2"),
        A("WREG", "ADCON1", comment="converter on last"),
    ]),
    ("Supervision", "Reset, low-voltage detect and watchdog", [
        A("WREG", "RCON", comment="LVD limit and enable, software watchdog"),
    ]),
    ("Interrupts", "Interrupt controller", [
        A("WREG", "INTCON1", comment="Nesting and arithmetic traps"),
        A("WREG", "INTCON2", comment="Vector table and external interrupt edges"),
        A("W", "IFS0", "0x0000", comment="clear pending flags"),
        A("W", "IFS1", "0x0000"),
        A("W", "IFS2", "0x0000"),
    ] + [A("WREG", "IPC%d" % n) for n in range(11)]
      + [A("WREG", "IEC%d" % n) for n in range(3)]
      + [A("WREG", "SR", comment="CPU priority level, after everything else"),
         L("PX_InitDone", "RETURN", "back to the start-up code")]),
]


EIGHT_BIT = [
    ("Configuration", "Device configuration words", [
        K("Configuration words: oscillator, reset, watchdog and debug"),
        I("init_px"),
        A("WCFG", "CONFIG1H", comment="Oscillator mode and clock switching", mask="0x00FF", por="0x27"),
        A("WCFG", "CONFIG2L", comment="Brown-out and power-up timer"),
        A("WCFG", "CONFIG2H", comment="Watchdog"),
        A("WCFG", "CONFIG3H"),
        A("WCFG", "CONFIG4L"),
    ]),
    ("Core", "Reset and interrupt controller set-up", [
        A("WREG", "RCON", comment="priority levels"),
        A("WREG", "INTCFG"),
        A("WREG", "OSCCON", comment="system clock select"),
    ]),
    ("Ports", "I/O ports and analog pins", [
        A("WREG", "ADCON1", comment="Analog or digital pins"),
    ] + [A("WREG", r) for p in "ABCDE" for r in ("LAT" + p, "TRIS" + p)]),
    ("Timers", "Timers 0 to 3", [
        A("W", "T0CON", "0x00", comment="stop timer 0 while it is set up"),
        A("LREG.b_H", "PR0", comment="timer 0 period, high byte first"),
        A("LREG.b_L", "PR0"),
        A("WREG", "T0CON"),
        A("W", "T1CON", "0"),
        A("LREG.b_H", "PR1", comment="timer 1 period"),
        A("LREG.b_L", "PR1"),
        A("WREG", "T1CON"),
        A("WREG", "PR2", comment="timer 2 period"),
        A("WREG", "T2CON"),
        A("W", "T3CON", "0"),
        A("LREG.b_H", "PR3", comment="timer 3 period"),
        A("LREG.b_L", "PR3"),
        A("WREG", "T3CON"),
    ]),
    ("CCP", "Capture, compare and PWM modules", [
        A("LREG.b_H", "CCPR1", comment="CCP1 compare value or duty cycle"),
        A("LREG.b_L", "CCPR1"),
        A("WREG", "CCP1CON"),
        A("LREG.b_H", "CCPR2", comment="CCP2 compare value or duty cycle"),
        A("LREG.b_L", "CCPR2"),
        A("WREG", "CCP2CON"),
    ]),
    ("Serial", "MSSP (SPI or I2C) and USART", [
        A("WREG", "SSPADD", comment="I2C baud rate or slave address"),
        A("WREG", "SSPSTAT"), A("WREG", "SSPCON2"), A("WREG", "SSPCON1"),
        A("WREG", "SPBRG", comment="USART baud rate"), A("WREG", "TXSTA"), A("WREG", "RCSTA"),
        A("R", "RCREG", comment="discard stale receive data"),
    ]),
    ("ADC", "10-bit A/D converter", [
        A("WREG", "ADCON2", comment="result format, acquisition time, clock"),
        A("WREG", "ADCON0", comment="channel and converter on"),
    ]),
    ("Comparator", "Comparators and their voltage reference", [
        A("WREG", "CVRCON", comment="comparator voltage reference"),
        A("WREG", "CMCON", comment="comparator mode"),
    ]),
    ("Supervision", "Low-voltage detect and watchdog", [
        A("WREG", "LVDCON"), A("WREG", "WDTCON"),
    ]),
    ("Interrupts", "Interrupt enables", [
        A("W", "PIR1", "0x00", comment="clear pending flags"),
        A("W", "PIR2", "0x00"),
        A("WREG", "IPR1"), A("WREG", "IPR2"), A("WREG", "PIE1"), A("WREG", "PIE2"),
        A("WREG", "INTCON3"), A("WREG", "INTCON2"),
        A("WREG", "INTCON", comment="global enables last"),
        L("PX_InitDone", "return", "back to the start-up code"),
    ]),
]


def for_registers(blocks, registers, captions=None):
    """A template for a smaller member of a family: the family's blocks
    without the register steps of registers the device lacks, without the
    blocks left with no register step, and with some captions replaced."""
    out = []
    for name, caption, lines in blocks:
        kept = [ln for ln in lines if ln[0] != "A" or ln[1] in ("W.b_L", "W.b_H") or ln[2] in registers]
        if any(ln[0] == "A" for ln in kept):
            out.append((name, (captions or {}).get(name, caption), kept))
    return out
