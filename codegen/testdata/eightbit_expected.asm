
; Initialization Code for TEQ27F452, Family: MCU8 control, Package: PDIP 40pins

;**Note 1: Release 1 does not check POR**

#include P27F452.inc

; Feature=CONFIG - Configuration words

	__CONFIG _CONFIG1, 0xCF                ; oscillator configuration

#include "common.inc"

PX_CODE	CODE

PelorinStartup:

; Feature=OSC - Oscillator

	movlw 0x70                             ; abcdefghijklmnopqrstuvwxyz0123456789
	movwf OSCCON

                    ; abcdefghijklmnopqrstuvwxyz0123456789A
	movlw 0x00
	movwf T1CON

	movf PORTB, W

; a comment line

; Feature=UART1 - Serial port 1

	movlw 0x19                             ; low byte
	movwf SPBRGL

	movlw 0x01
	movwf SPBRGH

	clrf TXSTAH

	MOV.B W0, SPBRGL

	MOV.B #0x55, W1

	clrf RCSTA

	clrf RCSTA

	movlw 0x90
	movwf RCSTA

	movlw SPBRG_VALUE_FOR_9600_BAUD_AT_4MHZ; abcdefghijklmnopqrstuvwxyz0123456789
	movwf SPBRG

	movlw SPBRG_VALUE_FOR_19200_BAUD_AT_4MHZ ; abcdefghijklmnopqrstuvwxyz0123456789
	movwf SPBRG

                    ; This comment runs on far beyond the eighty characters that one comment may hold;
	movlw 0x24
	movwf TXSTA

	movlw 0x00
	movwf NOSUCH

done:	nop		; finished

again:		; loop

	return

	GLOBAL PelorinStartup

	END
