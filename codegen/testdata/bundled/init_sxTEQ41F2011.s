
; Initialization Code for sxTEQ41F2011, Family: sxTEQ41F control, Package: SPDIP 28pins

;**Note 1: Release 1 does not check POR**

.include "p41F2011.inc"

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

	CLR CNEN1

	CLR CNEN2

	CLR CNPU1

	CLR CNPU2

; Feature=Timers - Timers 1 to 3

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

; Feature=Serial - SPI, I2C and UART

	CLR SPI1CON

	CLR SPI1STAT

	CLR I2CBRG                             ; I2C baud rate reload

	CLR I2CADD

	MOV #0x1000, W0
	MOV W0, I2CCON

	CLR U1BRG                              ; UART1 baud rate divisor

	CLR U1MODE

	MOV #0x0110, W0
	MOV W0, U1STA

	MOV U1RXREG, W0                        ; discard stale receive data

; Feature=ADC - 10-bit A/D converter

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

	MOV #0x4444, W0
	MOV W0, IPC0

	MOV #0x4444, W0
	MOV W0, IPC1

	MOV #0x4444, W0
	MOV W0, IPC2

	MOV #0x0444, W0
	MOV W0, IPC3

	CLR IEC0

                    ; CPU priority level, after everything else
	CLR SR

PX_InitDone:	RETURN		; back to the start-up code
