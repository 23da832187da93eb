
; Initialization Code for sxTEQ41F7250, Family: sxTEQ41F control, Package: TQFP 80pins

;**Note 1: Release 1 does not check POR**

.include "p41F7250.inc"

.GLOBAL _PelorinStartup

; Feature=Configuration - Device configuration words

; Configuration words: clock, watchdog, reset and code protection

#include "init_px.inc"

                    ; Start-up clock source and primary mode
	config __FOSC, 0xC103

	config __FWDT, 0x803F                  ; Watchdog prescalers and enable

                    ; MCLR, PWM pins, brown-out and power-up timer
	config __FBORPOR, 0x07B3

	config __FGS, 0x0003                   ; General segment protection

.text

_PelorinStartup:

; Feature=Oscillator - Clock postscaler and secondary oscillator

; OSCCON bytes are written through their unlock sequences

                    ; configured high byte (new oscillator)
	MOV.B #0x03, W0

	MOV.B #0x78, W1

	MOV.B #0x9A, W2

	MOV #OSCCONH, W3

	MOV.B W1, [W3]

	MOV.B W2, [W3]

	MOV.B W0, OSCCONH

                    ; configured low byte (postscaler, LP oscillator)
	CLR.B W0

	MOV.B #0x46, W1

	MOV.B #0x57, W2

	MOV #OSCCONL, W3

	MOV.B W1, [W3]

	MOV.B W2, [W3]

	MOV.B W0, OSCCONL

; Feature=Core - CPU and DSP engine

                    ; Multiplier, rounding and saturation modes
	MOV #0x0020, W0
	MOV W0, CORCON

; Feature=Ports - I/O ports and analog pins

	CLR ADPCFG                             ; Analog or digital pins

	CLR LATA

	MOV #0xFFFF, W0
	MOV W0, TRISA

	CLR LATB

	MOV #0xFFFF, W0
	MOV W0, TRISB

	CLR LATC

	MOV #0xFFFF, W0
	MOV W0, TRISC

	CLR LATD

	MOV #0xFFFF, W0
	MOV W0, TRISD

	CLR LATE

	MOV #0xFFFF, W0
	MOV W0, TRISE

	CLR LATF

	MOV #0xFFFF, W0
	MOV W0, TRISF

	CLR LATG

	MOV #0xFFFF, W0
	MOV W0, TRISG

	CLR CNEN1

	CLR CNEN2

	CLR CNPU1

	CLR CNPU2

; Feature=Timers - Timers 1 to 5

	CLR T1CON                              ; stop timer 1 while it is set up

	CLR TMR1

	MOV #0xFFFF, W0                        ; period of timer 1
	MOV W0, PR1

	CLR T1CON

	CLR T2CON                              ; stop timer 2 while it is set up

	CLR TMR2

	MOV #0xFFFF, W0                        ; period of timer 2
	MOV W0, PR2

	CLR T2CON

	CLR T3CON                              ; stop timer 3 while it is set up

	CLR TMR3

	MOV #0xFFFF, W0                        ; period of timer 3
	MOV W0, PR3

	CLR T3CON

	CLR T4CON                              ; stop timer 4 while it is set up

	CLR TMR4

	MOV #0xFFFF, W0                        ; period of timer 4
	MOV W0, PR4

	CLR T4CON

	CLR T5CON                              ; stop timer 5 while it is set up

	CLR TMR5

	MOV #0xFFFF, W0                        ; period of timer 5
	MOV W0, PR5

	CLR T5CON

; Feature=CaptureCompare - Input capture and output compare

	CLR IC1CON

	CLR IC2CON

	CLR IC3CON

	CLR IC4CON

	CLR IC5CON

	CLR IC6CON

	CLR IC7CON

	CLR IC8CON

	CLR OC0R

	CLR OC0RS

	CLR OC1R

	CLR OC1RS

	CLR OC2R

	CLR OC2RS

	CLR OC3R

	CLR OC3RS

	CLR OC4R

	CLR OC4RS

	CLR OC5R

	CLR OC5RS

	CLR OC6R

	CLR OC6RS

	CLR OC7R

	CLR OC7RS

	CLR OC8R

	CLR OC8RS

	CLR OC1CON

	CLR OC2CON

	CLR OC3CON

	CLR OC4CON

	CLR OC5CON

	CLR OC6CON

	CLR OC7CON

	CLR OC8CON

; Feature=MotorPWM - Motor control PWM

                    ; time base off while the module is set up
	CLR PTCON

	CLR PTMR

	MOV #0x7FFF, W0
	MOV W0, PTPER

	CLR SEVTCMP

	MOV #0x00FF, W0
	MOV W0, PWMCON1

	CLR PWMCON2

	CLR DTCON1

	CLR DTCON2

	CLR FLTACON

	CLR FLTBCON

	MOV #0xFF00, W0
	MOV W0, OVDCON

	CLR PDC1

	CLR PDC2

	CLR PDC3

	CLR PDC4

	CLR PTCON                              ; time base mode and enable last

; Feature=Serial - SPI, I2C and UART

	CLR SPI1CON

	CLR SPI1STAT

	CLR SPI2CON

	CLR SPI2STAT

	CLR I2CBRG                             ; I2C baud rate reload

	CLR I2CADD

	MOV #0x1000, W0
	MOV W0, I2CCON

	CLR U1BRG                              ; UART1 baud rate divisor

	CLR U1MODE

	MOV #0x0110, W0
	MOV W0, U1STA

	MOV U1RXREG, W0                        ; discard stale receive data

	CLR U2BRG                              ; UART2 baud rate divisor

	CLR U2MODE

	MOV #0x0110, W0
	MOV W0, U2STA

	MOV U2RXREG, W0                        ; discard stale receive data

; Feature=EMI - External memory interface

	CLR EMICON                             ; bus mode and enable

; Feature=QEI - Quadrature encoder interface

	CLR QEICON                             ; interface off while it is set up

	CLR DFLTCON                            ; digital noise filters

	CLR POSCNT

	MOV #0xFFFF, W0                        ; maximum count or timer period
	MOV W0, MAXCNT

	CLR QEICON                             ; mode last

; Feature=DCI - Data converter interface

	CLR DCICON1                            ; interface off while it is set up

	CLR DCICON2                            ; buffer, frame and word lengths

	CLR DCICON3                            ; bit clock generator

	CLR TSCON

	CLR RSCON

	CLR DCICON1                            ; enable last

; Feature=CAN - CAN module 1

	MOV #0x0400, W0                        ; request configuration mode
	MOV W0, C1CTRL

	CLR C1CFG1                             ; bit timing

	CLR C1CFG2

	CLR C1RXF0SID

	CLR C1RXF0EIDH

	CLR C1RXF0EIDL

	CLR C1RXF1SID

	CLR C1RXF1EIDH

	CLR C1RXF1EIDL

	CLR C1RXF2SID

	CLR C1RXF2EIDH

	CLR C1RXF2EIDL

	CLR C1RXF3SID

	CLR C1RXF3EIDH

	CLR C1RXF3EIDL

	CLR C1RXF4SID

	CLR C1RXF4EIDH

	CLR C1RXF4EIDL

	CLR C1RXF5SID

	CLR C1RXF5EIDH

	CLR C1RXF5EIDL

	CLR C1RXM0SID

	CLR C1RXM0EIDH

	CLR C1RXM0EIDL

	CLR C1RXM1SID

	CLR C1RXM1EIDH

	CLR C1RXM1EIDL

	CLR C1TX0SID

	CLR C1TX0EID

	CLR C1TX0DLC

	CLR C1TX1SID

	CLR C1TX1EID

	CLR C1TX1DLC

	CLR C1TX2SID

	CLR C1TX2EID

	CLR C1TX2DLC

	CLR C1RX0CON

	CLR C1RX1CON

	CLR C1INTE

	CLR C1TX0CON

	CLR C1TX1CON

	CLR C1TX2CON

	MOV #0x0480, W0                        ; operating mode last
	MOV W0, C1CTRL

; Feature=ADC - 12-bit A/D converter

	CLR ADCHS

	CLR ADCSSL

	CLR ADCON3

	CLR ADCON2

	CLR ADCON1                             ; converter on last

; Feature=Supervision - Reset, low-voltage detect and watchdog

                    ; LVD limit and enable, software watchdog
	MOV #0x0003, W0
	MOV W0, RCON

; Feature=Interrupts - Interrupt controller

	CLR INTCON1                            ; Nesting and arithmetic traps

                    ; Vector table and external interrupt edges
	CLR INTCON2

	CLR IFS0                               ; clear pending flags

	CLR IFS1

	CLR IFS2

	MOV #0x4444, W0
	MOV W0, IPC0

	MOV #0x4444, W0
	MOV W0, IPC1

	MOV #0x4444, W0
	MOV W0, IPC2

	MOV #0x4444, W0
	MOV W0, IPC3

	MOV #0x4444, W0
	MOV W0, IPC4

	MOV #0x4444, W0
	MOV W0, IPC5

	MOV #0x4444, W0
	MOV W0, IPC6

	MOV #0x4444, W0
	MOV W0, IPC7

	MOV #0x4444, W0
	MOV W0, IPC8

	MOV #0x4444, W0
	MOV W0, IPC9

	MOV #0x4444, W0
	MOV W0, IPC10

	CLR IEC0

	CLR IEC1

	CLR IEC2

                    ; CPU priority level, after everything else
	CLR SR

PX_InitDone:	RETURN		; back to the start-up code
