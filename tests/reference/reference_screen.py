#!/usr/bin/env python3
"""Reference pictures for the views, the axonometry sweep and the entry dialog.

An independent model of the screen (pixels, text cells and cursor, the 8x8 font,
line stepping, the typed line with its block), of the body entry dialog with its
conversion of typed numbers, and of the three orthographic views and the sweep,
written straight from the drawing rules with every geometric value kept in single
precision. It writes the expected pictures that tests/views compares the
program's headless runs with.

Regenerate after a deliberate change to the drawing (from the repository root):

    python3 tests/reference/reference_screen.py

It checks its own worked examples first (asserts), then rewrites
tests/fixtures/typed_bodies/<body>.keys (the dialog of each typed body as a key
script) and tests/fixtures/pictures/<name>.screen: 200 lines of 320 characters
'0'..'3', one colour number per pixel. The files are committed; CI only reads them.
With --gaps it also lists the pixels of the octahedron's last sweep frame that
an erase in the same frame cleared (the source of the gap the tests assert).
With --faults it draws the typed-body pictures again with one evaluation rule
broken at a time (a fused multiply-add, a step in double precision, a product
grouped differently, the single-precision sine, halves rounded to even, a typed
number rounded through a double) and lists the pixels each fault changes; it
fails if a fault changes none.
"""

import math
import os
import re
import struct
import sys
from fractions import Fraction

WIDTH = 320
HEIGHT = 200
FONT_HEADER = "/usr/include/SDL2/SDL2_gfxPrimitives_font.h"
HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "fixtures", "pictures")
TYPED_BODIES = os.path.join(HERE, "..", "fixtures", "typed_bodies")


# --- single precision -------------------------------------------------------

def f32(x):
    """Rounds a double to the nearest single-precision value (ties to even)."""
    return struct.unpack("f", struct.pack("f", x))[0]


def f32_of_fraction(value):
    """Rounds an exact rational to the nearest single-precision value (ties to
    even) in one step; going through a double first could round twice."""
    value = Fraction(value)
    if value == 0:
        return 0.0
    magnitude = abs(value)
    exponent = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if Fraction(2) ** exponent > magnitude:
        exponent -= 1
    exponent = max(exponent, -126)
    scaled = magnitude * Fraction(2) ** (23 - exponent)
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    result = whole * Fraction(2) ** (exponent - 23)
    assert result < Fraction(2) ** 128, "overflow is not modelled"
    return float(result) if value > 0 else -float(result)


# Each helper is one single-precision operation: the double result of one
# operation on two floats, rounded to float, is the correctly rounded float.
def add(a, b):
    return f32(a + b)


def sub(a, b):
    return f32(a - b)


def mul(a, b):
    return f32(a * b)


def div(a, b):
    return f32(a / b)


def sqrt(a):
    return f32(math.sqrt(a))


def sin(a):
    return f32(math.sin(a))


def cos(a):
    return f32(math.cos(a))


DEGREE_TO_RADIAN = f32(math.pi / 180)
ALPHA_START = f32(60.001)
BETA_START = f32(0.001)
SWEEP_END = f32(60)
HALT_OFFSET = f32(89.999)


class Overflow(Exception):
    pass


def round_to_integer(x):
    """Nearest integer, halves away from zero; a 16-bit result or Overflow."""
    magnitude = math.floor(abs(x) + 0.5)
    value = -magnitude if x < 0 else magnitude
    if value < -32768 or value > 32767:
        raise Overflow(x)
    return int(value)


# --- font -------------------------------------------------------------------

def load_font():
    with open(FONT_HEADER, encoding="latin-1") as header:
        text = header.read()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    body = text[text.index("{") + 1:text.index("}")]
    values = [int(token, 16) for token in re.findall(r"0x[0-9a-fA-F]+", body)]
    assert len(values) == 8 * 256, len(values)
    return [values[8 * code:8 * code + 8] for code in range(256)]


FONT = load_font()


# --- screen -----------------------------------------------------------------

class Screen:
    """320 x 200 colour numbers and a 40 x 25 text grid with a cursor."""

    def __init__(self, rounding=None):
        self.pixels = [[0] * WIDTH for _ in range(HEIGHT)]
        self.row = 1
        self.column = 1
        self.rounding = rounding or round_to_integer

    def clear(self):
        for line in self.pixels:
            line[:] = [0] * WIDTH
        self.row = 1
        self.column = 1

    def at(self, column, row):
        return self.pixels[row][column]

    def place_cursor(self, row, column):
        assert 1 <= row <= 25 and 1 <= column <= 40
        self.row = row
        self.column = column

    def scroll(self):
        """Rows 1..24 move up one text row; row 25 stays where it is."""
        self.pixels[0:184] = self.pixels[8:192]
        self.pixels[184:192] = [[0] * WIDTH for _ in range(8)]

    def end_line(self):
        self.column = 1
        if self.row >= 24:
            self.scroll()
            self.row = 24
        else:
            self.row += 1

    def draw_cell(self, row, column, character, inverted=False):
        """The whole cell: the glyph in colour 3 on 0, or 0 on 3 when inverted."""
        glyph = FONT[ord(character)]
        top = 8 * row - 8
        left = 8 * column - 8
        for y in range(8):
            bits = glyph[y]
            for x in range(8):
                lit = (bits >> (7 - x)) & 1 == 1
                self.pixels[top + y][left + x] = 3 if lit != inverted else 0

    def write_char(self, character):
        self.draw_cell(self.row, self.column, character)
        if self.column == 40:
            self.end_line()
        else:
            self.column += 1

    def print_text(self, text):
        if len(text) > 41 - self.column and self.column != 1:
            self.end_line()
        for character in text:
            self.write_char(character)

    def print_real(self, value):
        self.print_text(format_whole_real(value) + " ")

    def draw_line(self, x1, y1, x2, y2, colour=3):
        for column, row in line_pixels(x1, y1, x2, y2, self.rounding):
            self.pixels[row][column] = colour

    def picture_text(self):
        return "".join("".join(str(value) for value in line) + "\n" for line in self.pixels)


def line_pixels(x1, y1, x2, y2, rounding=round_to_integer):
    """The pixels a line sets, in drawing order: end points rounded and moved
    onto the screen, then L + 1 steps along the longer axis from the first."""
    column = min(max(rounding(x1), 0), WIDTH - 1)
    row = min(max(rounding(y1), 0), HEIGHT - 1)
    end_column = min(max(rounding(x2), 0), WIDTH - 1)
    end_row = min(max(rounding(y2), 0), HEIGHT - 1)
    delta_column = end_column - column
    delta_row = end_row - row
    step_column = (delta_column > 0) - (delta_column < 0)
    step_row = (delta_row > 0) - (delta_row < 0)
    columns_longer = abs(delta_column) >= abs(delta_row)
    longer = max(abs(delta_column), abs(delta_row))
    shorter = min(abs(delta_column), abs(delta_row))
    error = longer // 2
    pixels = []
    for _ in range(longer + 1):
        pixels.append((column, row))
        error += shorter
        if error >= longer:
            error -= longer
            if columns_longer:
                row += step_row
            else:
                column += step_column
        if columns_longer:
            column += step_column
        else:
            row += step_row
    return pixels


def format_whole_real(value):
    """The printed form of a whole number: sign place and digits."""
    assert value == math.floor(value) and abs(value) < 1e7, value
    digits = str(abs(int(value)))
    return ("-" if value < 0 else " ") + digits


TYPED_NUMBER = re.compile(r"([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[ED]([+-]?)([0-9]*)|[%!#])?")


def typed_real(text):
    """A typed line as a real: blanks skipped, sign, digits with one point, an
    exponent; the nearest single-precision value to the exact decimal."""
    match = TYPED_NUMBER.fullmatch(text.replace(" ", "").upper())
    assert match, "a refused line is not modelled: " + text
    sign, whole, fraction, exponent_sign, exponent = match.groups()
    fraction = fraction or ""
    digits = (whole or "") + fraction
    if not digits:
        return 0.0
    power = int(exponent_sign + exponent) if exponent else 0
    value = Fraction(int(digits)) * Fraction(10) ** (power - len(fraction))
    return f32_of_fraction(-value if sign == "-" else value)


# --- bodies -----------------------------------------------------------------

class Body:
    """The body record: 21 point slots and 41 edge slots, slot 0 always 0."""

    def __init__(self, points=(), edges=(), magnification=0):
        self.point_count = f32(len(points))
        self.edge_count = f32(len(edges))
        self.point_x = [0.0] * 21
        self.point_y = [0.0] * 21
        self.point_z = [0.0] * 21
        self.edge_start = [0.0] * 41
        self.edge_end = [0.0] * 41
        for slot, point in enumerate(points, 1):
            self.point_x[slot], self.point_y[slot], self.point_z[slot] = map(f32, point)
        for slot, edge in enumerate(edges, 1):
            self.edge_start[slot], self.edge_end[slot] = map(f32, edge)
        self.magnification = f32(magnification)

    def load(self, other):
        """Overwrites the counts, the slots up to them and the magnification;
        the slots above the counts keep what an earlier body left there."""
        self.point_count = other.point_count
        self.edge_count = other.edge_count
        for i in counting(other.point_count):
            slot = round_to_integer(i)
            self.point_x[slot] = other.point_x[slot]
            self.point_y[slot] = other.point_y[slot]
            self.point_z[slot] = other.point_z[slot]
        for k in counting(other.edge_count):
            slot = round_to_integer(k)
            self.edge_start[slot] = other.edge_start[slot]
            self.edge_end[slot] = other.edge_end[slot]
        self.magnification = other.magnification


def counting(count):
    """1, 2, 3, ... while the index does not exceed the count."""
    index = f32(1)
    while index <= count:
        yield index
        index = add(index, 1)


OCTAHEDRON = Body(
    [(1, 0, 0), (0, 1, 0), (-1, 0, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)],
    [(1, 2), (2, 3), (3, 4), (4, 1), (1, 5), (2, 5), (3, 5), (4, 5), (1, 6), (2, 6), (3, 6),
     (4, 6)], 40)
PYRAMID = Body(
    [(1, -1, 0), (1, 1, 0), (-1, 1, 0), (-1, -1, 0), (0, 0, 2)],
    [(1, 2), (2, 3), (3, 4), (4, 1), (1, 5), (2, 5), (3, 5), (4, 5)], 25)
CUBOID = Body(
    [(0, 0, 0), (1, 0, 0), (1, 2, 0), (0, 2, 0), (0, 0, 3), (1, 0, 3), (1, 2, 3), (0, 2, 3)],
    [(1, 2), (2, 3), (3, 4), (4, 1), (5, 6), (6, 7), (7, 8), (8, 5), (1, 5), (2, 6), (3, 7),
     (4, 8)], 15)
BUILT_IN = {1: OCTAHEDRON, 2: PYRAMID, 3: CUBOID}


# --- axis cross and orthographic views ---------------------------------------

def draw_axis_cross(screen, cross):
    (column, start_row, tip_row, start_column, horizontal_row, tip_column, tip_down) = cross
    if tip_down == 0:
        back = add(tip_row, 5)
    else:
        back = sub(tip_row, 5)
    screen.draw_line(column, start_row, column, tip_row, 2)
    screen.draw_line(column, tip_row, sub(column, 3), back, 2)
    screen.draw_line(column, tip_row, add(column, 3), back, 2)
    screen.draw_line(start_column, horizontal_row, tip_column, horizontal_row, 2)
    screen.draw_line(tip_column, horizontal_row, sub(tip_column, 5), add(horizontal_row, 3), 2)
    screen.draw_line(tip_column, horizontal_row, sub(tip_column, 5), sub(horizontal_row, 3), 2)


def front_position(body, slot):
    m = body.magnification
    return (add(mul(m, body.point_y[slot]), 80), sub(50, mul(m, body.point_z[slot])))


def top_position(body, slot):
    m = body.magnification
    return (add(mul(m, body.point_y[slot]), 80), add(mul(m, body.point_x[slot]), 150))


def side_position(body, slot):
    m = body.magnification
    return (add(mul(m, body.point_x[slot]), 240), sub(50, mul(m, body.point_z[slot])))


def view_lines(body, position):
    lines = []
    for k in counting(body.edge_count):
        index = round_to_integer(k)
        start = position(body, round_to_integer(body.edge_start[index]))
        end = position(body, round_to_integer(body.edge_end[index]))
        lines.append(start + end)
    return lines


def draw_view(screen, body, position):
    for line in view_lines(body, position):
        screen.draw_line(*line, 3)


FRONT_CROSS = [f32(v) for v in (79, 95, 0, 5, 51, 155, 0)]
TOP_CROSS = [f32(v) for v in (79, 105, 190, 5, 149, 155, 1)]
SIDE_CROSS = [f32(v) for v in (239, 95, 0, 165, 51, 320, 0)]


def axis_cross_lines(cross):
    recorder = []

    class LineRecorder:
        def draw_line(self, x1, y1, x2, y2, colour):
            recorder.append((x1, y1, x2, y2, colour))

    draw_axis_cross(LineRecorder(), cross)
    return recorder


# --- normal axonometry --------------------------------------------------------

class Frame:
    """One frame's angles, sines and ratios, and the formulas that use them;
    each step is a method so that a faulty evaluation can replace just it."""

    def __init__(self, step):
        self.step = step
        self.alpha = mul(sub(ALPHA_START, step), DEGREE_TO_RADIAN)
        self.beta = mul(add(BETA_START, step), DEGREE_TO_RADIAN)
        sa = self.sine(self.alpha)
        sb = self.sine(self.beta)
        ca = self.cosine(self.alpha)
        cb = self.cosine(self.beta)
        self.sa, self.sb, self.ca, self.cb = sa, sb, ca, cb
        self.t1, self.t2, self.t3 = self.quantities()
        self.degenerate = self.t1 == 0 or self.t2 == 0 or self.t3 == 0
        if self.degenerate:
            return
        self.ux, self.uy, self.uz = self.ratios()

    @staticmethod
    def sine(angle):
        return sin(angle)

    @staticmethod
    def cosine(angle):
        return cos(angle)

    def quantities(self):
        sa, sb, ca, cb = self.sa, self.sb, self.ca, self.cb
        return (add(mul(mul(ca, ca), sb), mul(mul(sa, ca), cb)),
                add(mul(mul(cb, cb), sa), mul(mul(sb, ca), cb)),
                mul(ca, cb))

    def ratios(self):
        return (sqrt(abs(div(self.sb, self.t1))),
                sqrt(abs(div(self.sa, self.t2))),
                sqrt(abs(sub(1, div(mul(self.sa, self.sb), self.t3)))))

    def image(self, x, y, z):
        return self.image_u(x, y), self.image_v(x, y, z)

    def image_u(self, x, y):
        return add(mul(mul(-x, self.ux), self.ca), mul(mul(y, self.uy), self.cb))

    def image_v(self, x, y, z):
        return sub(sub(mul(z, self.uz), mul(mul(x, self.ux), self.sa)),
                   mul(mul(y, self.uy), self.sb))

    @staticmethod
    def screen_position(u, v, m):
        return add(mul(u, m), 240), sub(150, mul(v, m))


class Sweep:
    """The sweep's tables, kept between frames and between sweeps."""

    def __init__(self):
        self.image_u = [0.0] * 21
        self.image_v = [0.0] * 21
        self.current_ends = [None] * 41
        self.previous_ends = [None] * 41

    def frame_ends(self, body, frame):
        for i in counting(body.point_count):
            slot = round_to_integer(i)
            self.image_u[slot], self.image_v[slot] = frame.image(
                body.point_x[slot], body.point_y[slot], body.point_z[slot])
        m = body.magnification
        for k in counting(body.edge_count):
            index = round_to_integer(k)
            s = round_to_integer(body.edge_start[index])
            e = round_to_integer(body.edge_end[index])
            start = frame.screen_position(self.image_u[s], self.image_v[s], m)
            end = frame.screen_position(self.image_u[e], self.image_v[e], m)
            self.current_ends[index] = start + end

    def draw_frame(self, screen, body, frame):
        self.frame_ends(body, frame)
        for k in counting(body.edge_count):
            index = round_to_integer(k)
            if frame.step != 0:
                screen.draw_line(*self.previous_ends[index], 0)
            screen.draw_line(*self.current_ends[index], 2)
        for k in counting(body.edge_count):
            index = round_to_integer(k)
            self.previous_ends[index] = self.current_ends[index]


# --- key script and flow --------------------------------------------------------

class Stop(Exception):
    """The script has no key left at a wait: the run ends on this screen."""


class Keys:
    def __init__(self, script):
        self.items = []
        position = 0
        while position < len(script):
            if script[position] in "\r\n":
                position += 1
                continue
            if script[position] == "<":
                close = script.index(">", position)
                name = script[position + 1:close]
                position = close + 1
                if name == "Enter":
                    self.items.append(("key", "\r"))
                elif name.startswith("wait "):
                    self.items.append(("wait", int(name[5:])))
                else:
                    raise ValueError("key not modelled: " + name)
            else:
                self.items.append(("key", script[position]))
                position += 1
        self.pending_wait = 0

    def poll(self):
        """One poll that does not wait: a key or the empty text."""
        while True:
            if self.pending_wait > 0:
                self.pending_wait -= 1
                return ""
            if not self.items:
                return ""
            kind, value = self.items.pop(0)
            if kind == "wait":
                self.pending_wait = value
                continue
            return value

    def wait(self):
        """A wait for a key passes over pending waits at once."""
        self.pending_wait = 0
        while self.items and self.items[0][0] == "wait":
            self.items.pop(0)
        if not self.items:
            raise Stop()
        return self.items.pop(0)[1]

    def read_line(self):
        """A menu's line, taken without echo: every menu is cleared after it."""
        line = ""
        while True:
            key = self.wait()
            if key == "\r":
                return line
            line += key


class Evaluation:
    """How the program evaluates its geometry: the model's single-precision
    rules. The fault check at the end swaps in other evaluations."""
    frame = Frame
    positions = None  # (front, top, side); None for the model's
    rounding = staticmethod(round_to_integer)
    typed_real = staticmethod(typed_real)


class Run:
    def __init__(self, script, evaluation=Evaluation):
        self.evaluation = evaluation
        self.screen = Screen(evaluation.rounding)
        self.keys = Keys(script)
        self.body = Body()
        self.sweep = Sweep()
        self.halts = []

    # The line entry: the typed characters at the cursor and, after them, the
    # block, drawn as the inverted cell of a blank (the program's look for it
    # in overwrite mode, in which every line starts).
    def type_line(self):
        screen = self.screen
        assert screen.row <= 24, "a line begun on row 25 is not modelled"
        start = (screen.row - 1) * 40 + screen.column - 1
        typed = ""

        def cell(offset):
            nonlocal start
            while (start + offset) // 40 >= 24:
                screen.scroll()
                start -= 40
            return (start + offset) // 40 + 1, (start + offset) % 40 + 1

        while True:
            for offset, character in enumerate(typed + " "):
                screen.draw_cell(*cell(offset), character, offset == len(typed))
            key = self.keys.wait()
            if key == "\r":
                screen.draw_cell(*cell(len(typed)), " ")
                screen.place_cursor(*cell(len(typed)))
                return typed
            assert " " <= key <= "~", "only typed characters are modelled"
            typed += key

    def read_real(self, prompt):
        for character in prompt + "? ":
            self.screen.write_char(character)
        text = self.type_line()
        self.screen.end_line()
        return self.evaluation.typed_real(text)

    def enter_free_body(self):
        """The entry dialog; the program asks again for counts and point numbers
        beyond its record, so the scenarios keep within it."""
        screen = self.screen
        body = self.body
        screen.clear()
        body.point_count = self.read_real("ANZAHL DER PUNKTE:")
        assert body.point_count < 21
        body.edge_count = self.read_real("ANZAHL DER KANTEN:")
        assert body.edge_count < 41
        for i in counting(body.point_count):
            slot = round_to_integer(i)
            screen.print_text("PUNKT")
            screen.print_real(i)
            screen.print_text("X,Y,Z")
            screen.end_line()
            body.point_x[slot] = self.read_real("")
            body.point_y[slot] = self.read_real("")
            body.point_z[slot] = self.read_real("")
        for k in counting(body.edge_count):
            slot = round_to_integer(k)
            screen.print_text("KANTE ")
            screen.print_real(k)
            screen.end_line()
            body.edge_start[slot] = self.read_real("")
            body.edge_end[slot] = self.read_real("")
            assert 0 <= round_to_integer(body.edge_start[slot]) <= 20
            assert 0 <= round_to_integer(body.edge_end[slot]) <= 20
        screen.end_line()
        screen.print_text("Waehle den Vergroesserungsfaktor so,dass")
        screen.end_line()
        screen.print_text("Vergroesserungsf. mal Koordinate<=50 ist")
        screen.end_line()
        body.magnification = self.read_real("Vergroesserungsfaktor")
        screen.clear()

    def show_assigned_views(self):
        screen = self.screen
        body = self.body
        front, top, side = self.evaluation.positions or (front_position, top_position,
                                                         side_position)
        draw_axis_cross(screen, FRONT_CROSS)
        draw_view(screen, body, front)
        # The top view keeps the front view's vertical column.
        top_cross = list(TOP_CROSS)
        top_cross[0] = FRONT_CROSS[0]
        draw_axis_cross(screen, top_cross)
        draw_view(screen, body, top)
        screen.place_cursor(25, 1)
        screen.print_text("Grund-Aufriss,weiter:bel.Taste druecken")
        self.keys.wait()
        draw_axis_cross(screen, SIDE_CROSS)
        draw_view(screen, body, side)
        screen.place_cursor(25, 1)
        screen.print_text("  Kreuzriss, weiter:bel. Taste druecken")
        self.keys.wait()
        screen.place_cursor(25, 1)
        screen.print_text("Norm.Axonom.   ;Halt:H weiter:W Menue:M")

    def halt(self, step):
        screen = self.screen
        self.halts.append(step)
        screen.place_cursor(13, 1)
        screen.print_text("   Achsenwinkel: xz=")
        screen.print_real(add(sub(HALT_OFFSET, step), ALPHA_START))
        screen.print_text("  yz=")
        screen.print_real(add(add(BETA_START, step), HALT_OFFSET))
        screen.end_line()
        while self.keys.wait() != "w":
            pass

    def run_sweep(self):
        step = f32(0)
        while not step > SWEEP_END:
            frame = self.evaluation.frame(step)
            if frame.degenerate:
                break
            self.sweep.draw_frame(self.screen, self.body, frame)
            if self.keys.poll() == "h":
                self.halt(step)
            step = add(step, 1)
        while self.keys.wait() != "m":
            pass

    def run(self):
        """The flow as far as the scenarios need it: title, the two menus (not
        drawn, as they are cleared before anything the pictures show), the
        entry dialog, views, sweep."""
        try:
            self.keys.wait()
            while True:
                self.screen.clear()
                choice = int(self.keys.read_line())
                if choice == 1:
                    self.screen.clear()
                    self.body.load(BUILT_IN[int(self.keys.read_line())])
                    self.screen.clear()
                else:
                    assert choice == 2, "the end of the program is not modelled"
                    self.enter_free_body()
                self.show_assigned_views()
                self.run_sweep()
        except Stop:
            pass
        return self.screen


# --- faulty evaluations -----------------------------------------------------------
#
# With --faults the typed-body scenarios are drawn again with one evaluation
# rule broken at a time, and the pixels that change are counted: every fault
# listed must change at least one of those pictures, else the scenarios could
# not catch it. Each evaluation differs from the model in one place only.

def fused(a, b, c):
    """a * b + c rounded once, as a fused multiply-add does."""
    return f32_of_fraction(Fraction(a) * Fraction(b) + Fraction(c))


def single_precision_sine(name):
    import ctypes
    function = getattr(ctypes.CDLL("libm.so.6"), name)
    function.restype = ctypes.c_float
    function.argtypes = [ctypes.c_float]
    return staticmethod(function)


class SinglePrecisionSines(Frame):
    sine = single_precision_sine("sinf")
    cosine = single_precision_sine("cosf")


class RatiosInDouble(Frame):
    def ratios(self):
        sa, sb, ca, cb = self.sa, self.sb, self.ca, self.cb
        t1 = ca * ca * sb + sa * ca * cb
        t2 = cb * cb * sa + sb * ca * cb
        return (f32(math.sqrt(abs(sb / t1))), f32(math.sqrt(abs(sa / t2))),
                f32(math.sqrt(abs(1 - sa * sb / (ca * cb)))))


class QuantitiesFromTheAngleSum(Frame):
    def quantities(self):
        angle_sum = sin(add(self.alpha, self.beta))
        return mul(self.ca, angle_sum), mul(self.cb, angle_sum), mul(self.ca, self.cb)


class ImageUInDouble(Frame):
    def image_u(self, x, y):
        return f32(-x * self.ux * self.ca + y * self.uy * self.cb)


class ImageVInDouble(Frame):
    def image_v(self, x, y, z):
        return f32(z * self.uz - x * self.ux * self.sa - y * self.uy * self.sb)


class FusedImageU(Frame):
    def image_u(self, x, y):
        return fused(mul(y, self.uy), self.cb, mul(mul(-x, self.ux), self.ca))


class FusedImageUOtherProductFirst(Frame):
    def image_u(self, x, y):
        return fused(mul(-x, self.ux), self.ca, mul(mul(y, self.uy), self.cb))


class FusedImageV(Frame):
    def image_v(self, x, y, z):
        return fused(-mul(y, self.uy), self.sb, fused(-mul(x, self.ux), self.sa, mul(z, self.uz)))


class FusedImageVFirstSubtraction(Frame):
    def image_v(self, x, y, z):
        return sub(fused(-mul(x, self.ux), self.sa, mul(z, self.uz)), mul(mul(y, self.uy), self.sb))


class RegroupedImageU(Frame):
    def image_u(self, x, y):
        return add(mul(-x, mul(self.ux, self.ca)), mul(y, mul(self.uy, self.cb)))


class RegroupedImageV(Frame):
    def image_v(self, x, y, z):
        return sub(sub(mul(z, self.uz), mul(x, mul(self.ux, self.sa))),
                   mul(y, mul(self.uy, self.sb)))


class ImageVWithOneSubtraction(Frame):
    def image_v(self, x, y, z):
        return sub(mul(z, self.uz),
                   add(mul(mul(x, self.ux), self.sa), mul(mul(y, self.uy), self.sb)))


class FusedPositions(Frame):
    @staticmethod
    def screen_position(u, v, m):
        return fused(u, m, 240), fused(-v, m, 150)


class PositionsInDouble(Frame):
    @staticmethod
    def screen_position(u, v, m):
        return u * m + 240, 150 - v * m


class ImagesAndPositionsInDouble(PositionsInDouble):
    def image(self, x, y, z):
        return (-x * self.ux * self.ca + y * self.uy * self.cb,
                z * self.uz - x * self.ux * self.sa - y * self.uy * self.sb)


def view_positions(plus, minus):
    """The three views' formulas with m * c + offset and offset - m * c given."""
    def front(body, slot):
        m = body.magnification
        return plus(m, body.point_y[slot], 80), minus(50, m, body.point_z[slot])

    def top(body, slot):
        m = body.magnification
        return plus(m, body.point_y[slot], 80), plus(m, body.point_x[slot], 150)

    def side(body, slot):
        m = body.magnification
        return plus(m, body.point_x[slot], 240), minus(50, m, body.point_z[slot])

    return front, top, side


FUSED_VIEWS = view_positions(fused, lambda offset, m, c: fused(-m, c, offset))
VIEWS_IN_DOUBLE = view_positions(lambda m, c, offset: m * c + offset,
                                 lambda offset, m, c: offset - m * c)


def round_halves_to_even(x):
    value = round(x)
    if value < -32768 or value > 32767:
        raise Overflow(x)
    return value


def faulty(**changes):
    return type("Faulty", (Evaluation,), changes)


FAULTS = [
    ("sine and cosine in single precision (sinf, cosf)", faulty(frame=SinglePrecisionSines)),
    ("T1 to uz in double from the float sines", faulty(frame=RatiosInDouble)),
    ("T1, T2 as cos x sin(alpha + beta)", faulty(frame=QuantitiesFromTheAngleSum)),
    ("imageU in double, stored as float", faulty(frame=ImageUInDouble)),
    ("imageV in double, stored as float", faulty(frame=ImageVInDouble)),
    ("imageU fused: fma(y * uy, cb, -x * ux * ca)", faulty(frame=FusedImageU)),
    ("imageU fused: fma(-x * ux, ca, y * uy * cb)", faulty(frame=FusedImageUOtherProductFirst)),
    ("imageV fused in both subtractions", faulty(frame=FusedImageV)),
    ("imageV fused in the first subtraction", faulty(frame=FusedImageVFirstSubtraction)),
    ("imageU as -x * (ux * ca) + y * (uy * cb)", faulty(frame=RegroupedImageU)),
    ("imageV as z * uz - x * (ux * sa) - y * (uy * sb)", faulty(frame=RegroupedImageV)),
    ("imageV as z * uz - (x * ux * sa + y * uy * sb)", faulty(frame=ImageVWithOneSubtraction)),
    ("sweep positions as fused u * m + 240, 150 - v * m", faulty(frame=FusedPositions)),
    ("sweep positions in double up to the rounding", faulty(frame=PositionsInDouble)),
    ("images and sweep positions in double", faulty(frame=ImagesAndPositionsInDouble)),
    ("view positions fused", faulty(positions=FUSED_VIEWS)),
    ("view positions in double up to the rounding", faulty(positions=VIEWS_IN_DOUBLE)),
    ("halves rounded to even", faulty(rounding=staticmethod(round_halves_to_even))),
    ("typed numbers rounded to double first",
     faulty(typed_real=staticmethod(lambda text: f32(float(text))))),
]


def changed_pixels(first, second):
    return [(column, row) for row in range(HEIGHT) for column in range(WIDTH)
            if first.pixels[row][column] != second.pixels[row][column]]


# --- worked examples ------------------------------------------------------------

def front_and_top_points(body):
    front = []
    top = []
    for i in counting(body.point_count):
        slot = round_to_integer(i)
        front.append(tuple(round_to_integer(v) for v in front_position(body, slot)))
        top.append(tuple(round_to_integer(v) for v in top_position(body, slot)))
    return front, top


def check_worked_examples():
    front, top = front_and_top_points(OCTAHEDRON)
    assert front == [(80, 50), (120, 50), (80, 50), (40, 50), (80, 10), (80, 90)], front
    assert top == [(80, 190), (120, 150), (80, 110), (40, 150), (80, 150), (80, 150)], top

    assert axis_cross_lines(FRONT_CROSS) == [
        (79, 95, 79, 0, 2), (79, 0, 76, 5, 2), (79, 0, 82, 5, 2),
        (5, 51, 155, 51, 2), (155, 51, 150, 54, 2), (155, 51, 150, 48, 2)]

    side = Screen()
    draw_axis_cross(side, SIDE_CROSS)
    assert all(side.at(column, 51) == 2 for column in range(165, 320))
    assert side.at(164, 51) == 0
    assert side.at(315, 54) == 2 and side.at(315, 48) == 2
    assert line_pixels(320, 51, 315, 54)[0] == (319, 51)
    assert line_pixels(320, 51, 315, 54)[-1] == (315, 54)
    assert line_pixels(320, 51, 315, 48)[-1] == (315, 48)

    # The line stepping's own examples.
    assert line_pixels(100, 100, 400, 150)[-1] == (319, 150)
    assert round_to_integer(f32(0.5)) == 1 and round_to_integer(f32(-0.5)) == -1
    assert round_to_integer(f32(2.5)) == 3 and round_to_integer(f32(-2.5)) == -3
    assert round_to_integer(f32(0.49)) == 0

    table = {0: (60.001, 0.001, 0.006349, 0.999995, 0.999985),
             30: (30.001, 30.001, 0.816505, 0.816505, 0.816480),
             60: (0.001, 60.001, 0.999995, 0.006347, 0.999985)}
    for step, (alpha, beta, ux, uy, uz) in table.items():
        frame = Frame(f32(step))
        assert round(frame.alpha / DEGREE_TO_RADIAN, 3) == alpha, (step, frame.alpha)
        assert round(frame.beta / DEGREE_TO_RADIAN, 3) == beta, (step, frame.beta)
        assert round(frame.ux, 6) == ux, (step, frame.ux)
        assert round(frame.uy, 6) == uy, (step, frame.uy)
        assert round(frame.uz, 6) == uz, (step, frame.uz)
    for step in range(61):
        frame = Frame(f32(step))
        assert frame.t1 >= 0.433 and frame.t2 >= 0.433 and frame.t3 >= 0.49998, step
        squares = frame.ux * frame.ux + frame.uy * frame.uy + frame.uz * frame.uz
        assert abs(squares - 2) < 1e-5, (step, squares)
        # The halt line shows whole numbers that add up to 240.
        xz = add(sub(HALT_OFFSET, f32(step)), ALPHA_START)
        yz = add(add(BETA_START, f32(step)), HALT_OFFSET)
        assert (xz, yz) == (150 - step, 90 + step), (step, xz, yz)

    # The pyramid's apex (0, 0, 2) reaches the halt line's text row near both ends.
    for step, row in ((0, 100), (30, 109), (60, 100)):
        frame = Frame(f32(step))
        _, v = frame.image(f32(0), f32(0), f32(2))
        assert round_to_integer(sub(150, mul(v, PYRAMID.magnification))) == row, step

    assert format_whole_real(f32(150)) + " " == " 150 "

    # Typed numbers: the exact decimal rounded once to single precision.
    assert typed_real("") == 0 and typed_real("1 2") == 12 and typed_real("1E") == 1
    assert typed_real("-.25") == -0.25 and typed_real("2.5D1") == 25
    assert typed_real("0.7") == f32(0.7) and typed_real(".1E-1") == f32(0.01)
    # A hair beyond the midpoint between two floats: a double would land on the
    # midpoint itself and then round to the even neighbour instead.
    hair = "1.0090907216072082519531251"
    assert typed_real(hair) == 1.009090781211853 and f32(float(hair)) == 1.0090906620025635

    # The 40th character of row 25 scrolls rows 1..24 and leaves row 25 alone.
    scrolled = Screen()
    scrolled.place_cursor(24, 1)
    scrolled.write_char("A")
    scrolled.place_cursor(25, 40)
    scrolled.write_char("B")
    assert [scrolled.pixels[176 + y][0:8] for y in range(8)] == [
        [3 if (FONT[ord("A")][y] >> (7 - x)) & 1 else 0 for x in range(8)] for y in range(8)]
    assert all(value == 0 for line in scrolled.pixels[184:192] for value in line)
    assert any(value == 3 for line in scrolled.pixels[192:200] for value in line[312:320])
    assert (scrolled.row, scrolled.column) == (24, 1)


# --- scenarios --------------------------------------------------------------------

BODY_NAMES = {1: "octahedron", 2: "pyramid", 3: "cuboid"}


class TypedBody:
    """A body as typed into the entry dialog: every number as its text."""

    def __init__(self, points, edges):
        self.points = points
        self.edges = edges

    def dialog(self):
        """The key script from the title screen to the magnification prompt,
        one typed line per script line."""
        lines = ["2", str(len(self.points)), str(len(self.edges))]
        for point in self.points:
            lines += point
        for edge in self.edges:
            lines += edge
        return "x\n" + "".join(line + "<Enter>\n" for line in lines)


def chain(count, *more):
    """Edges 1-2, 2-3, ... up to the last point, then the ones given."""
    return [(str(i), str(i + 1)) for i in range(1, count)] + list(more)


# Coordinates found by searching for end points whose single-precision values
# lie within a few units in the last place of a half: with magnification 55
# in frames 13 and 60, and with -45 in frames 47 and 60. In frames 13 and 47
# the single-precision sine and cosine are one unit off the correctly rounded
# values, which the frames halted there show. (-2.7, -1.3363637, .8636364) and
# (3.2333333, 1.7, -1.1) put view rows and columns near the screen's edge, where
# the sum cancels most of the product and a fused evaluation would keep the
# product's rounding error. The long y of the last point of each lies a hair
# beside a midpoint between two floats: rounded once it gives one float, rounded
# through a double the other, and the front and top views draw them a column apart.
FOURTEEN_POINTS = [
    ("-1.7", "-.67", ".62"), ("1.12", "1.22", ".28"), ("1.785", "-1.865", "-.9"),
    ("1.785", "-1.865", ".5"), ("-.25", ".7", "-.81"), (".99", "-1.57", "1.53"),
    ("1.74", "-1.83", "1.89"), ("-1.22", "-1.86", "-1.87"), ("-.1", "-.17", "1.79"),
    ("-1.71", ".83", ".85"), ("-2.7", "-1.3363637", ".8636364"), ("-1.392", "-.696", "-.5"),
    ("1.728", "-1.854", ".5"), ("-.5", "1.0090907216072082519531251", "-.7")]
TWENTY_POINTS = [
    ("1.1", "-.13", ".8"), ("-.54", "-1.54", "-1.79"), ("-1.7", ".68", "-.3"),
    ("-1.64", "1.93", ".16"), (".96", "0", "-1.1"), ("3.2333333", "1.7", "-1.1"),
    (".62", ".87", "1.64"), ("-.5", "-1.21", "-.44"), (".37", ".81", "-.94"),
    (".59", "-1.62", ".38"), ("1.59", "-.87", "1.02"), (".95", "1.41", ".73"),
    ("1.59", "-.9", "-1.66"), ("1.06", "-1", ".85"), ("-.9", ".21", "-1.81"),
    ("-.93", "-1.41", "-.73"), ("-1.74", "1.83", "-1.89"), ("-.724", "-.478", "-.3"),
    ("1.57", ".91", ".02"), (".5", "1.3000000119209289550781251", "-.5")]
TYPED_BODY = {
    "two_points_one_edge": TypedBody([("1.5", "-.25", "2"), ("0", ".75", "-1")], [("1", "2")]),
    # Point 0 is the origin; 2.5 names point 3 and 1.4 point 1.
    "fourteen_points": TypedBody(FOURTEEN_POINTS,
                                 chain(14, ("0", "1"), ("2.5", "5"), ("14", "1.4"))),
    # The record full: 20 points and 40 edges, the last of them to point 20;
    # 7.5, 9.4 and 11.5 name points 8, 9 and 12.
    "twenty_points": TypedBody(TWENTY_POINTS, chain(
        20, ("20", "1"), *[(str(i), str(i + 7)) for i in range(1, 14)], ("0", "1"),
        ("0", "7.5"), ("3", "9.4"), ("12", "2.5"), ("5", "16"), ("18", "11.5"), ("20", "6"))),
}

# (fixture name, typed body, keys typed after its dialog, at the magnification
# prompt); the C++ test runs the same list.
TYPED_SCENARIOS = [
    ("two_points_one_edge_at_the_magnification_prompt", "two_points_one_edge", ""),
    ("fourteen_points_all_three_views", "fourteen_points", "55<Enter>a"),
    ("fourteen_points_sweep_to_the_end", "fourteen_points", "55<Enter>ab"),
    ("fourteen_points_halted_after_frame_13", "fourteen_points", "55<Enter>ab<wait 13>h"),
    ("twenty_points_dialog_scrolled", "twenty_points", "-4"),
    ("twenty_points_all_three_views", "twenty_points", "-45<Enter>a"),
    ("twenty_points_sweep_to_the_end", "twenty_points", "-45<Enter>ab"),
    ("twenty_points_halted_after_frame_47", "twenty_points", "-45<Enter>ab<wait 47>h"),
]


def scenarios():
    """(fixture name, key script)."""
    result = []
    for choice, name in BODY_NAMES.items():
        menu = "x1<Enter>%d<Enter>" % choice
        result.append((name + "_front_and_top_views", menu))
        result.append((name + "_all_three_views", menu + "a"))
        result.append((name + "_sweep_to_the_end", menu + "ab"))
    result += [
        ("octahedron_halted_after_frame_12", "x1<Enter>1<Enter>ab<wait 12>h"),
        ("octahedron_halted_after_frame_12_continued", "x1<Enter>1<Enter>ab<wait 12>hw"),
        ("octahedron_halted_after_the_last_frame", "x1<Enter>1<Enter>ab<wait 60>h"),
        ("octahedron_halted_after_the_last_frame_continued",
         "x1<Enter>1<Enter>ab<wait 60>hw"),
        ("pyramid_halted_after_frame_1_continued", "x1<Enter>2<Enter>ab<wait 1>hw"),
        # A two-digit xz moves the yz number under the apex: a line crosses a digit.
        ("pyramid_halted_after_frame_57_continued", "x1<Enter>2<Enter>ab<wait 57>hw"),
        ("cuboid_after_the_octahedron", "x1<Enter>1<Enter>ab<wait 61>m1<Enter>3<Enter>ab"),
    ]
    return result + typed_scenarios()


def typed_scenarios():
    return [(name, TYPED_BODY[body].dialog() + keys) for name, body, keys in TYPED_SCENARIOS]


def erase_gaps(body):
    """Pixels of the last frame's lines that an erase of the same frame cleared."""
    run = Run("x1<Enter>1<Enter>ab")
    screen = run.run()
    gaps = []
    for k in counting(body.edge_count):
        ends = run.sweep.current_ends[round_to_integer(k)]
        order = line_pixels(*ends)
        for position, (column, row) in enumerate(order):
            if screen.at(column, row) == 0:
                gaps.append((column, row, int(k), order[max(position - 1, 0)],
                             order[min(position + 1, len(order) - 1)]))
    return gaps


def check_faults():
    """Draws the typed-body scenarios with each fault and lists what changes."""
    uncaught = []
    for fault, evaluation in FAULTS:
        print(fault)
        caught = False
        for name, script in typed_scenarios():
            changed = changed_pixels(Run(script).run(), Run(script, evaluation).run())
            if changed:
                caught = True
                print("  %-50s %5d pixels, first %s" % (name, len(changed), changed[0]))
        if not caught:
            uncaught.append(fault)
    assert not uncaught, "no picture catches: " + ", ".join(uncaught)


def main():
    check_worked_examples()
    os.makedirs(PICTURES, exist_ok=True)
    os.makedirs(TYPED_BODIES, exist_ok=True)
    for name, body in TYPED_BODY.items():
        with open(os.path.join(TYPED_BODIES, name + ".keys"), "w", newline="\n") as output:
            output.write(body.dialog())
    pictures = {}
    for name, script in scenarios():
        run = Run(script)
        pictures[name] = run.run().picture_text()
        with open(os.path.join(PICTURES, name + ".screen"), "w", newline="\n") as output:
            output.write(pictures[name])
    assert pictures["cuboid_after_the_octahedron"] == pictures["cuboid_sweep_to_the_end"]
    if "--faults" in sys.argv:
        check_faults()
    if "--gaps" in sys.argv:
        for gap in erase_gaps(OCTAHEDRON):
            print("gap at (%d, %d) on edge %d between %s and %s" % gap)
    print("wrote %d pictures to %s" % (len(pictures), os.path.normpath(PICTURES)))


if __name__ == "__main__":
    main()
