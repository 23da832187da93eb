#!/usr/bin/env python3
"""Writes the pictures and documents of the data folder:

- one chip picture per package, data/install/dlls/Images/<pins>-Pin <type>.bmp,
  drawn from the package geometry of the pin definitions so that every pin
  marker of the chip view lands on a pictured pin: each pin is a closed
  rectangle with a black border whose inside holds the marker's fill point;
- the 32 x 32 icons of the placed peripherals, data/install/dlls/Images/*.bmp;
- the palette's image list and the page-button glyphs, data/resources/;
- a one-page data sheet and errata (and the references a device file names)
  for every device, data/install/dlls/PDF/*.pdf.

All files are 24-bit bitmaps and plain PDF 1.4, written the same byte for
byte on every run.  With --check nothing is written: the script reports the
committed files that differ from what it makes."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dev_8bit  # noqa: E402
import dev_dsp  # noqa: E402
import dev_dsp_small  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "install", "dlls")
IMAGES = os.path.join(DATA, "Images")
PDF = os.path.join(DATA, "PDF")

BLACK = (0, 0, 0)
FREE = (254, 255, 255)      # the chip view's colour of a free pin
BACKGROUND = (200, 200, 196)
BODY = (52, 54, 62)
LABEL = (150, 154, 164)

# 5 x 7 glyphs, one string of 7 rows of 5 columns per character.
FONT = {
    "0": "01110100011001110101110011000101110", "1": "00100011000010000100001000010001110",
    "2": "01110100010000100010001000100011111", "3": "11111000100010000010000011000101110",
    "4": "00010001100101010010111110001000010", "5": "11111100001111000001000011000101110",
    "6": "00110010001000011110100011000101110", "7": "11111000010001000100010000100001000",
    "8": "01110100011000101110100011000101110", "9": "01110100011000101111000010001001100",
    "A": "01110100011000111111100011000110001", "B": "11110100011000111110100011000111110",
    "C": "01110100011000010000100001000101110", "D": "11100100101000110001100011001011100",
    "E": "11111100001000011110100001000011111", "F": "11111100001000011110100001000010000",
    "G": "01110100011000010111100011000101111", "H": "10001100011000111111100011000110001",
    "I": "01110001000010000100001000010001110", "K": "10001100101010011000101001001010001",
    "L": "10000100001000010000100001000011111", "M": "10001110111010110101100011000110001",
    "N": "10001100011100110101100111000110001", "O": "01110100011000110001100011000101110",
    "P": "11110100011000111110100001000010000", "Q": "01110100011000110001101011001001101",
    "R": "11110100011000111110101001001010001", "S": "01111100001000001110000010000111110",
    "T": "11111001000010000100001000010000100", "U": "10001100011000110001100011000101110",
    "V": "10001100011000110001100010101000100", "W": "10001100011000110101101011010101010",
    "X": "10001100010101000100010101000110001", "Y": "10001100010101000100001000010000100",
    "Z": "11111000010001000100010001000011111", "/": "00001000010001000100010001000010000",
    "-": "00000000000000011111000000000000000", " ": "0" * 35,
}


class Picture:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                row[x] = c

    def box(self, x0, y0, x1, y1, border, inside):
        self.fill(x0, y0, x1, y1, border)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            g = FONT.get(ch, FONT[" "])
            for r in range(7):
                for col in range(5):
                    if g[r * 5 + col] == "1":
                        self.fill(x + col * scale, y + r * scale, x + col * scale + scale - 1,
                                  y + r * scale + scale - 1, c)
            x += 6 * scale

    def bmp(self):
        stride = (self.w * 3 + 3) & ~3
        rows = []
        for y in range(self.h - 1, -1, -1):
            row = bytearray()
            for r, g, b in self.px[y]:
                row += bytes((b, g, r))
            row += b"\0" * (stride - len(row))
            rows.append(bytes(row))
        data = b"".join(rows)
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        return header + info + data


def text_width(s, scale=1):
    return len(s) * 6 * scale - scale


# ------------------------------------------------------------ chip pictures

def pin_rects(pkg):
    """The rectangle (x0, y0, x1, y1) of every pin, indexed by pin number - 1,
    in the chip view's order: down the left side, along the bottom, up the
    right side, along the top from right to left."""
    n, sides = len(pkg["pins"]), pkg["sides"]
    per = n // sides
    pitch = pkg["pinSpacing"] + pkg["pinWidth"]
    W, H, ph, pw = pkg["W"], pkg["H"], pkg["pinHeight"], pkg["pinWidth"]
    lty, tlx = pkg["leftTopY"], pkg["topLeftX"]
    rects = []
    for j in range(per):  # left
        y0 = lty + pitch * j
        rects.append((0, y0, ph - 1, y0 + pw - 1, 0))
    if sides == 4:
        for j in range(per):  # bottom
            x0 = tlx + pitch * j
            rects.append((x0, H - ph, x0 + pw - 1, H - 1, 1))
    for j in range(per):  # right
        y0 = lty + pitch * (per - 1 - j)
        rects.append((W - ph, y0, W - 1, y0 + pw - 1, 2))
    if sides == 4:
        for j in range(per):  # top
            x0 = tlx + pitch * (per - 1 - j)
            rects.append((x0, 0, x0 + pw - 1, ph - 1, 3))
    return rects


def shown_number(pkg, n):
    offset = 6 if "PLCC" in pkg["type"] else 0
    m = n + offset
    return m - len(pkg["pins"]) if m > len(pkg["pins"]) else m


def marker_fill_points(pkg, f0, f1, f2):
    """The fill point (x + 2, y + 2) of every pin as the chip view places its
    markers; f0, f1 and f2 are its corrections for the parity of the widths."""
    n, sides = len(pkg["pins"]), pkg["sides"]
    per = n // sides
    pitch = pkg["pinSpacing"] + pkg["pinWidth"]
    W, H, ph = pkg["W"], pkg["H"], pkg["pinHeight"]
    lty, tlx = pkg["leftTopY"], pkg["topLeftX"]
    pts = [(f0, pitch * j + lty + 1) for j in range(per)]
    if sides == 4:
        pts += [(pitch * j + tlx + f1, H - ph) for j in range(per)]
    pts += [(W - ph + f2, (per - j - 1) * pitch + lty + 1) for j in range(per)]
    if sides == 4:
        pts += [((per - j - 1) * pitch + tlx + f1, 1) for j in range(per)]
    return [(x + 2, y + 2) for x, y in pts]


def check_markers(name, pkg, pic):
    """Every fill point must lie inside its own pin, in a region closed by black."""
    rects = pin_rects(pkg)
    for f in ((0, 0, 0), (1, 0, 0), (1, 1, 0), (1, 1, 1), (0, 1, 1)):
        for i, (x, y) in enumerate(marker_fill_points(pkg, *f)):
            x0, y0, x1, y1, _ = rects[i]
            if not (x0 < x < x1 and y0 < y < y1) or pic.px[y][x] != FREE:
                raise SystemExit(f"{name}: the marker of pin {i + 1} misses its pin")
    for i, (x0, y0, x1, y1, _) in enumerate(rects):
        seen, todo = set(), [((x0 + x1) // 2, (y0 + y1) // 2)]
        while todo:
            x, y = todo.pop()
            if (x, y) in seen or pic.px[y][x] == BLACK:
                continue
            if not (x0 < x < x1 and y0 < y < y1):
                raise SystemExit(f"{name}: pin {i + 1} is not closed by a black border")
            seen.add((x, y))
            todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]


# The pin numbers stand within this many pixels of their pins' inner ends:
# the chip view's zoom routes end beyond them.
NUMBER_ROOM = 16


def chip_picture(name, pkg):
    W, H, ph = pkg["W"], pkg["H"], pkg["pinHeight"]
    pic = Picture(W, H, BACKGROUND)
    four = pkg["sides"] == 4
    if four:
        pic.box(ph - 1, ph - 1, W - ph, H - ph, BLACK, BODY)
    else:
        pic.box(ph - 1, 0, W - ph, H - 1, BLACK, BODY)
        # the notch of a dual-in-line body marks its top
        cx = W // 2
        for y in range(0, 14):
            half = int((14 * 14 - y * y) ** 0.5)
            pic.fill(cx - half, y, cx + half, y, BACKGROUND if y < 13 else BLACK)
            pic.set(cx - half, y, BLACK)
            pic.set(cx + half, y, BLACK)
    for i, (x0, y0, x1, y1, side) in enumerate(pin_rects(pkg)):
        pic.box(x0, y0, x1, y1, BLACK, FREE)
        label = str(shown_number(pkg, i + 1))
        tw = text_width(label)
        if max(3 + tw, 11) > NUMBER_ROOM:
            raise SystemExit(f"{name}: the number of pin {i + 1} needs more than {NUMBER_ROOM} pixels")
        if side == 0:
            pic.text(ph + 3, (y0 + y1) // 2 - 3, label, LABEL)
        elif side == 2:
            pic.text(W - ph - 3 - tw, (y0 + y1) // 2 - 3, label, LABEL)
        elif side == 1:
            pic.text((x0 + x1) // 2 - tw // 2, H - ph - 11, label, LABEL)
        else:
            pic.text((x0 + x1) // 2 - tw // 2, ph + 4, label, LABEL)
    # the pin 1 mark
    first = pin_rects(pkg)[0]
    if "PLCC" in pkg["type"]:
        cx, cy = W // 2, ph + 26
    else:
        cx, cy = ph + 26, first[1] + 10 if four else 24
    for dy in range(-5, 6):
        for dx in range(-5, 6):
            if dx * dx + dy * dy <= 25:
                pic.set(cx + dx, cy + dy, LABEL)
    caption = name
    scale = 2
    # Above the icon area on a four-sided body (the device name goes on the
    # right of the same band), below it on a dual-in-line body.
    if four:
        pic.text(ph + 40, ph + 18, caption, LABEL, scale)
    else:
        pic.text(W // 2 - text_width(caption, scale) // 2, H - 40, caption, LABEL, scale)
    return pic


# ------------------------------------------------------------ icons

ICONS = [
    ("Oscillator", "OSC", (176, 96, 32)), ("Interrupts", "INT", (160, 40, 40)), ("RTC", "RTC", (32, 120, 160)),
    ("Uart", "UART", (40, 120, 60)), ("IOPort", "I/O", (96, 96, 96)), ("Dsp", "DSP", (120, 60, 150)),
    ("EMI", "EMI", (90, 90, 140)), ("TimerR", "TMR", (30, 90, 170)), ("Counter", "CNT", (30, 130, 150)),
    ("QEI", "QEI", (150, 110, 30)), ("PWM", "PWM", (170, 60, 110)), ("Capture", "IC", (60, 140, 120)),
    ("Compare", "OC", (100, 140, 40)), ("SPI", "SPI", (40, 100, 120)), ("I2C", "I2C", (120, 100, 40)),
    ("CAN", "CAN", (140, 70, 40)), ("DCI", "DCI", (80, 60, 120)), ("ADC", "ADC", (40, 110, 160)),
    ("Brownout", "BOR", (150, 50, 60)), ("LVD", "LVD", (160, 120, 40)), ("WDT", "WDT", (70, 110, 70)),
]


# The palette's 32 x 32 image list, by image index (the palette table's
# image column), and the 10 x 10 glyphs of the icon area's page buttons
# (0 page up, 1 page down).  They are form resources of the main form, kept
# beside the install folder for the workspace to load.
PALETTE_IMAGES = ["RTC", "Dsp", "IOPort", "TimerR", "Counter", "QEI", "PWM", "Capture", "Compare", "SPI", "I2C",
                  "Uart", "CAN", "DCI", "ADC", "Brownout", "LVD", "WDT", "EMI"]
RESOURCES = os.path.join(ROOT, "data", "resources")


def page_glyph(down):
    pic = Picture(10, 10, (212, 208, 200))
    for row in range(4):
        y = 3 + row if down else 6 - row
        pic.fill(1 + row, y, 8 - row, y, BLACK)
    return pic


def icon(label, colour, status=True):
    pic = Picture(32, 32, colour)
    pic.box(0, 0, 31, 31, (255, 255, 255), colour)
    pic.box(1, 1, 30, 30, (0, 0, 0), colour)
    # the status corner of a placed icon: a white region bounded by black
    # that holds the point (30, 30), which the workspace floods with the
    # icon's state colour; white is how a peripheral not yet configured shows
    if status:
        pic.box(23, 23, 31, 31, BLACK, (255, 255, 255))
    # a chip-like row of legs across the top, the family look of the icons
    for x in range(5, 28, 4):
        pic.fill(x, 4, x + 1, 7, (230, 230, 230))
    pic.text(16 - text_width(label) // 2, 14, label, (255, 255, 255))
    return pic


# ------------------------------------------------------------ documents

def pdf_escape(s):
    return s.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def pdf(title, lines):
    """A one-page PDF with a title and lines of text in Helvetica."""
    body = ["BT", "/F1 18 Tf", "72 740 Td", "(%s) Tj" % pdf_escape(title), "/F1 11 Tf", "0 -30 Td"]
    for ln in lines:
        body.append("(%s) Tj" % pdf_escape(ln))
        body.append("0 -16 Td")
    body.append("ET")
    stream = ("\n".join(body) + "\n").encode("latin-1")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 5 0 R >> >> "
        b"/Contents 4 0 R >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"endstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for i, obj in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % i + obj + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for off in offsets:
        out += b"%010d 00000 n \n" % off
    out += b"trailer\n<< /Size %d /Root 1 0 R /Info << /Title (%s) >> >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, pdf_escape(title).encode("latin-1"), xref)
    return bytes(out)


def device_docs(fam, dev):
    pkgs = ", ".join("%s (%d pins)" % (p, len(fam.PACKAGES[p]["pins"])) for p in dev["packages"])
    feats = sorted({cap for _, groups in fam.FEATURE_SECTIONS for _, _, _, fs in groups for _, _, cap, _, _ in fs})
    ranges = ["  %s: %s" % (t, "; ".join("%s (%s)" % (v, ", ".join(f)) for v, f in vs)) for t, vs in dev["ranges"]]
    sheet = [
        "%s %s, revision %s" % (dev["type"], dev["name"], dev["rev"]),
        "Family: %s" % dev["family"],
        "Memory: %d bytes RAM, %d bytes program flash, %d bytes EEPROM" % (dev["ram"], dev["flash"], dev["eeprom"]),
        "Packages: " + pkgs,
        "Operating ranges:",
    ] + ranges + ["Peripherals:"]
    line = "  "
    for f in feats:
        if len(line) + len(f) > 80:
            sheet.append(line.rstrip(", "))
            line = "  "
        line += f + ", "
    sheet.append(line.rstrip(", "))
    docs = {dev["docs"]["dataSheet"]: ("%s Data Sheet" % dev["name"], sheet)}
    docs[dev["docs"]["errata"]] = ("%s Silicon Errata" % dev["name"], [
        "Revision %s silicon" % dev["rev"],
        "1. Reading a port register right after writing its latch may return the old pin level;",
        "   insert one instruction between the write and the read.",
        "2. The brown-out detector can miss a slow supply ramp below its lowest threshold.",
        "3. No other known issues for this revision.",
    ])
    if "programRef" in dev["docs"]:
        docs[dev["docs"]["programRef"]] = ("%s Programmer's Reference" % dev["family"], [
            "Instruction set, addressing modes and the start-up sequence of the %s family." % dev["family"],
            "The generated initialisation routine is entered at PelorinStartup.",
        ])
    if "familyRef" in dev["docs"]:
        docs[dev["docs"]["familyRef"]] = ("%s Family Reference" % dev["family"], [
            "Peripheral modules shared by the members of the %s family:" % dev["family"],
            "clock, interrupts, I/O ports, timers, capture and compare, serial ports and converters.",
        ])
    return docs


CHECK_ONLY = "--check" in sys.argv
STALE = []


def write(path, data):
    """Writes the file, or with --check only notes when the committed one differs."""
    if CHECK_ONLY:
        try:
            with open(path, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            STALE.append(os.path.relpath(path, ROOT))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    count = 0
    for fam in (dev_dsp, dev_dsp_small, dev_8bit):
        for pname, pkg in fam.PACKAGES.items():
            name = "%d-Pin %s.bmp" % (len(pkg["pins"]), pkg["type"])
            pic = chip_picture(pname, pkg)
            check_markers(pname, pkg, pic)
            write(os.path.join(IMAGES, name), pic.bmp())
            count += 1
        for dev in fam.DEVICES:
            for fname, (title, lines) in device_docs(fam, dev).items():
                write(os.path.join(PDF, fname + ".pdf"), pdf(title, lines))
                count += 1
    palette = {}
    for fname, label, colour in ICONS:
        write(os.path.join(IMAGES, fname + ".bmp"), icon(label, colour).bmp())
        palette[fname] = icon(label, colour, status=False).bmp()
        count += 1
    for i, fname in enumerate(PALETTE_IMAGES):
        write(os.path.join(RESOURCES, "ImageList1", "%02d-%s.bmp" % (i, fname)), palette[fname])
        count += 1
    for i in (0, 1):
        write(os.path.join(RESOURCES, "MiscImageList", "%d-%s.bmp" % (i, "PageDown" if i else "PageUp")),
              page_glyph(i == 1).bmp())
        count += 1
    if CHECK_ONLY:
        for p in STALE:
            print("ERROR: %s differs from what the script makes" % p)
        return 1 if STALE else 0
    print("wrote", count, "files below data/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
