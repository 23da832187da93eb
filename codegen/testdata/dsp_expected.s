
; Initialization Code for sxTEQ41F7250, Family: DSP16 control, Package: TQFP 80pins

;**Note 1: Release 1 does not check POR**

.include "p41F7250.inc"

.GLOBAL _PelorinStartup

; Feature=CONFIG - Configuration words

	config __FOSC, 0xC107                  ; oscillator configuration

#include "common.inc"

.text

_PelorinStartup:

; Feature=OSC - Oscillator

	MOV #0x0300, W0                        ; abcdefghijklmnopqrstuvwxyz0123456789
	MOV W0, OSCCON

                    ; abcdefghijklmnopqrstuvwxyz0123456789A
	CLR T1CON

	MOV OSCCON, W0

; a comment line

; Feature=UART1 - Serial port 1

	MOV.B #0x2B, W0                        ; low byte

	MOV.B W0, U1BRGL

	MOV.B #0x1A, W0

	MOV.B W0, U1BRGH

	CLR.B W0

	MOV.B #0x55, W1

	CLR U1STA

	CLR U1STA

	MOV #BAUD_DIVISOR_9600_AT_7372800HZ, W0; abcdefghijklmnopqrstuvwxyz0123456789
	MOV W0, U1BRG

	MOV #BAUD_DIVISOR_19200_AT_7372800HZ, W0 ; abcdefghijklmnopqrstuvwxyz0123456789
	MOV W0, U1BRG

                    ; This comment runs on far beyond the eighty characters that one comment may hold;
	MOV #0x8400, W0
	MOV W0, U1STA

	MOV #0x4441, W0
	MOV W0, IPC0

	CLR NOSUCH

done:	nop		; finished

again:

	return
