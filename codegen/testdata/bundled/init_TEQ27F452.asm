
; Initialization Code for TEQ27F452, Family: TEQ27F control, Package: DIP 40pins

;**Note 1: Release 1 does not check POR**

#include P27F452.inc

; Feature=Configuration - Device configuration words

; Configuration words: oscillator, reset, watchdog and debug

#include "init_px.inc"

	__CONFIG _CONFIG1H, 0x27               ; Oscillator mode and clock switching

	__CONFIG _CONFIG2L, 0x0F               ; Brown-out and power-up timer

	__CONFIG _CONFIG2H, 0x0F               ; Watchdog

	__CONFIG _CONFIG3H, 0x01

	__CONFIG _CONFIG4L, 0x85

PX_CODE	CODE

PelorinStartup:

; Feature=Core - Reset and interrupt controller set-up

	movlw 0x1C                             ; priority levels
	movwf RCON

	movlw 0x00
	movwf INTCFG

	movlw 0x00                             ; system clock select
	movwf OSCCON

; Feature=Ports - I/O ports and analog pins

	movlw 0x00                             ; Analog or digital pins
	movwf ADCON1

	movlw 0x00
	movwf LATA

	movlw 0x7F
	movwf TRISA

	movlw 0x00
	movwf LATB

	movlw 0xFF
	movwf TRISB

	movlw 0x00
	movwf LATC

	movlw 0xFF
	movwf TRISC

	movlw 0x00
	movwf LATD

	movlw 0xFF
	movwf TRISD

	movlw 0x00
	movwf LATE

	movlw 0x07
	movwf TRISE

; Feature=Timers - Timers 0 to 3

	clrf T0CON                             ; stop timer 0 while it is set up

	movlw 0xFF                             ; timer 0 period, high byte first
	movwf PR0H

	movlw 0xFF
	movwf PR0L

	movlw 0xFF
	movwf T0CON

	clrf T1CON

	movlw 0xFF                             ; timer 1 period
	movwf PR1H

	movlw 0xFF
	movwf PR1L

	movlw 0x00
	movwf T1CON

	movlw 0xFF                             ; timer 2 period
	movwf PR2

	movlw 0x00
	movwf T2CON

	clrf T3CON

	movlw 0xFF                             ; timer 3 period
	movwf PR3H

	movlw 0xFF
	movwf PR3L

	movlw 0x00
	movwf T3CON

; Feature=CCP - Capture, compare and PWM modules

	clrf CCPR1H                            ; CCP1 compare value or duty cycle

	clrf CCPR1L

	movlw 0x00
	movwf CCP1CON

	clrf CCPR2H                            ; CCP2 compare value or duty cycle

	clrf CCPR2L

	movlw 0x00
	movwf CCP2CON

; Feature=Serial - MSSP (SPI or I2C) and USART

	movlw 0x00                             ; I2C baud rate or slave address
	movwf SSPADD

	movlw 0x00
	movwf SSPSTAT

	movlw 0x00
	movwf SSPCON2

	movlw 0x00
	movwf SSPCON1

	movlw 0x00                             ; USART baud rate
	movwf SPBRG

	movlw 0x02
	movwf TXSTA

	movlw 0x00
	movwf RCSTA

	movf RCREG, W                          ; discard stale receive data

; Feature=ADC - 10-bit A/D converter

                    ; result format, acquisition time, clock
	movlw 0x00
	movwf ADCON2

	movlw 0x00                             ; channel and converter on
	movwf ADCON0

; Feature=Comparator - Comparators and their voltage reference

	movlw 0x00                             ; comparator voltage reference
	movwf CVRCON

	movlw 0x07                             ; comparator mode
	movwf CMCON

; Feature=Supervision - Low-voltage detect and watchdog

	movlw 0x05
	movwf LVDCON

	movlw 0x00
	movwf WDTCON

; Feature=Interrupts - Interrupt enables

	clrf PIR1                              ; clear pending flags

	clrf PIR2

	movlw 0xFF
	movwf IPR1

	movlw 0x5F
	movwf IPR2

	movlw 0x00
	movwf PIE1

	movlw 0x00
	movwf PIE2

	movlw 0xE0
	movwf INTCON3

	movlw 0x85
	movwf INTCON2

	movlw 0x00                             ; global enables last
	movwf INTCON

PX_InitDone:	return		; back to the start-up code

	GLOBAL PelorinStartup

	END
