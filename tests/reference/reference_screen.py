#!/usr/bin/env python3
"""Reference pictures for the views and the axonometry sweep.

An independent model of the screen (pixels, text cells and cursor, the 8x8 font,
line stepping) and of the three orthographic views and the sweep, written
straight from the drawing rules with every geometric value kept in single
precision. It writes the expected pictures that tests/views compares the
program's headless runs with.

Regenerate after a deliberate change to the drawing (from the repository root):

    python3 tests/reference/reference_screen.py

It checks its own worked examples first (asserts), then rewrites
tests/fixtures/pictures/<name>.screen: 200 lines of 320 characters '0'..'3',
one colour number per pixel. The files are committed; CI only reads them.
With --gaps it also lists the pixels of the octahedron's last sweep frame that
an erase in the same frame cleared (the source of the gap the tests assert).
"""

import math
import os
import re
import struct
import sys

WIDTH = 320
HEIGHT = 200
FONT_HEADER = "/usr/include/SDL2/SDL2_gfxPrimitives_font.h"
HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "fixtures", "pictures")


# --- single precision -------------------------------------------------------

def f32(x):
    """Rounds a double to the nearest single-precision value (ties to even)."""
    return struct.unpack("f", struct.pack("f", x))[0]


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

    def __init__(self):
        self.pixels = [[0] * WIDTH for _ in range(HEIGHT)]
        self.row = 1
        self.column = 1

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

    def end_line(self):
        self.column = 1
        if self.row >= 24:
            # Rows 1..24 move up one text row; row 25 stays where it is.
            self.pixels[0:184] = self.pixels[8:192]
            self.pixels[184:192] = [[0] * WIDTH for _ in range(8)]
            self.row = 24
        else:
            self.row += 1

    def write_char(self, character):
        glyph = FONT[ord(character)]
        top = 8 * self.row - 8
        left = 8 * self.column - 8
        for y in range(8):
            bits = glyph[y]
            for x in range(8):
                self.pixels[top + y][left + x] = 3 if (bits >> (7 - x)) & 1 else 0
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
        for column, row in line_pixels(x1, y1, x2, y2):
            self.pixels[row][column] = colour

    def picture_text(self):
        return "".join("".join(str(value) for value in line) + "\n" for line in self.pixels)


def line_pixels(x1, y1, x2, y2):
    """The pixels a line sets, in drawing order: end points rounded and moved
    onto the screen, then L + 1 steps along the longer axis from the first."""
    column = min(max(round_to_integer(x1), 0), WIDTH - 1)
    row = min(max(round_to_integer(y1), 0), HEIGHT - 1)
    end_column = min(max(round_to_integer(x2), 0), WIDTH - 1)
    end_row = min(max(round_to_integer(y2), 0), HEIGHT - 1)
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


# --- bodies -----------------------------------------------------------------

class Body:
    def __init__(self, points, edges, magnification):
        self.point_count = f32(len(points))
        self.edge_count = f32(len(edges))
        self.point_x = [0.0] + [f32(point[0]) for point in points]
        self.point_y = [0.0] + [f32(point[1]) for point in points]
        self.point_z = [0.0] + [f32(point[2]) for point in points]
        self.edge_start = [0.0] + [f32(edge[0]) for edge in edges]
        self.edge_end = [0.0] + [f32(edge[1]) for edge in edges]
        self.magnification = f32(magnification)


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
    def __init__(self, step):
        self.step = step
        self.alpha = mul(sub(ALPHA_START, step), DEGREE_TO_RADIAN)
        self.beta = mul(add(BETA_START, step), DEGREE_TO_RADIAN)
        sa = sin(self.alpha)
        sb = sin(self.beta)
        ca = cos(self.alpha)
        cb = cos(self.beta)
        self.sa, self.sb, self.ca, self.cb = sa, sb, ca, cb
        self.t1 = add(mul(mul(ca, ca), sb), mul(mul(sa, ca), cb))
        self.t2 = add(mul(mul(cb, cb), sa), mul(mul(sb, ca), cb))
        self.t3 = mul(ca, cb)
        self.degenerate = self.t1 == 0 or self.t2 == 0 or self.t3 == 0
        if self.degenerate:
            return
        self.ux = sqrt(abs(div(sb, self.t1)))
        self.uy = sqrt(abs(div(sa, self.t2)))
        self.uz = sqrt(abs(sub(1, div(mul(sa, sb), self.t3))))

    def image(self, x, y, z):
        u = add(mul(mul(-x, self.ux), self.ca), mul(mul(y, self.uy), self.cb))
        v = sub(sub(mul(z, self.uz), mul(mul(x, self.ux), self.sa)), mul(mul(y, self.uy), self.sb))
        return u, v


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
            self.current_ends[index] = (add(mul(self.image_u[s], m), 240),
                                        sub(150, mul(self.image_v[s], m)),
                                        add(mul(self.image_u[e], m), 240),
                                        sub(150, mul(self.image_v[e], m)))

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
        line = ""
        while True:
            key = self.wait()
            if key == "\r":
                return line
            line += key


class Run:
    def __init__(self, script):
        self.screen = Screen()
        self.keys = Keys(script)
        self.sweep = Sweep()
        self.halts = []

    def show_assigned_views(self, body):
        screen = self.screen
        draw_axis_cross(screen, FRONT_CROSS)
        draw_view(screen, body, front_position)
        # The top view keeps the front view's vertical column.
        top_cross = list(TOP_CROSS)
        top_cross[0] = FRONT_CROSS[0]
        draw_axis_cross(screen, top_cross)
        draw_view(screen, body, top_position)
        screen.place_cursor(25, 1)
        screen.print_text("Grund-Aufriss,weiter:bel.Taste druecken")
        self.keys.wait()
        draw_axis_cross(screen, SIDE_CROSS)
        draw_view(screen, body, side_position)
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

    def run_sweep(self, body):
        step = f32(0)
        while not step > SWEEP_END:
            frame = Frame(step)
            if frame.degenerate:
                break
            self.sweep.draw_frame(self.screen, body, frame)
            if self.keys.poll() == "h":
                self.halt(step)
            step = add(step, 1)
        while self.keys.wait() != "m":
            pass

    def run(self):
        """The flow as far as the scenarios need it: title, the two menus, views, sweep."""
        try:
            self.keys.wait()
            while True:
                self.screen.clear()
                choice = int(self.keys.read_line())
                assert choice == 1, "only the body menu is modelled"
                self.screen.clear()
                body = BUILT_IN[int(self.keys.read_line())]
                self.screen.clear()
                self.show_assigned_views(body)
                self.run_sweep(body)
        except Stop:
            pass
        return self.screen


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


def scenarios():
    """(fixture name, key script); the C++ test runs the same list."""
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
    return result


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


def main():
    check_worked_examples()
    os.makedirs(PICTURES, exist_ok=True)
    pictures = {}
    for name, script in scenarios():
        run = Run(script)
        pictures[name] = run.run().picture_text()
        with open(os.path.join(PICTURES, name + ".screen"), "w", newline="\n") as output:
            output.write(pictures[name])
    assert pictures["cuboid_after_the_octahedron"] == pictures["cuboid_sweep_to_the_end"]
    if "--gaps" in sys.argv:
        for gap in erase_gaps(OCTAHEDRON):
            print("gap at (%d, %d) on edge %d between %s and %s" % gap)
    print("wrote %d pictures to %s" % (len(pictures), os.path.normpath(PICTURES)))


if __name__ == "__main__":
    main()
