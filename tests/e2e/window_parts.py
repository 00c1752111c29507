#!/usr/bin/env python3
"""Measures the main window's controls on the pixels of two programs' screenshots and compares them.

usage: window_parts.py <W>x<H> <opened raw> <loaded raw> <W>x<H> <opened raw> <loaded raw>

The first three arguments are the Linux tool's, the last three the Windows program's: each raw
file holds the window's client area, 8 bits per channel (`convert ... rgb:`), once as the window
opened and once with a weapon file loaded. Every part is found from its pixels, starting at a point
inside the place the form gives it and looking outward: a flat silver frame (edit boxes, the list
view, group boxes) where the frame colour is met, a push button where the black around it (or a
neighbour's frame) begins, a text by its ink. Prints a line per part with both measurements
(left,top widthxheight in the client area) and its verdict, then checks that
- frames and buttons lie where the form places them on both (the list view cut off where the
  client area ends), and both agree within TOLERANCE pixels; texts within TEXT_TOLERANCE (two
  font rasterisers);
- a group box's caption sits on its top frame line, indented from the left frame, with the line
  broken behind it;
- the check box's indicator lies at its left edge, vertically centred, its caption right of it;
- the list view's header, its column lines, its row lines and the cells' texts agree;
- the status bar is docked at the bottom, its panel edges where the form puts them.
Exits 1 when a check fails.
"""
import sys

TOLERANCE = 1        # frames, buttons, the indicator, the list's header and grid
TEXT_TOLERANCE = 3   # the ink of a text: glyph shapes, hinting and smoothing of two rasterisers
PANEL_TOLERANCE = 2  # a status-bar panel's edge: a sunken box's side or a separator line

FRAME = (198, 196, 215)  # the silver look's flat frame
SIDES = ("Linux", "Wine")


def inside(group, x, y, w, h):
    """A place in a group box as a place in the client area."""
    return (group[0] + x, group[1] + y, w, h)


# The form's places in the client area.
GROUP1 = (0, 2, 382, 120)
GROUP2 = (1, 297, 382, 113)
FRAMED = [
    ("编辑框1", inside(GROUP1, 88, 24, 90, 24)),
    ("编辑框2", inside(GROUP1, 272, 24, 90, 24)),
    ("编辑框3", inside(GROUP1, 88, 56, 90, 24)),
    ("编辑框4", inside(GROUP1, 272, 56, 90, 24)),
    ("编辑框5", inside(GROUP1, 88, 88, 90, 24)),
    ("编辑框6", (1, 123, 64, 24)),
    ("等待数据标签", (70, 123, 74, 24)),
]
BUTTONS = [
    ("添加武器按钮", inside(GROUP1, 184, 90, 60, 24)),
    ("修改武器按钮", inside(GROUP1, 250, 90, 60, 24)),
    ("保存文件按钮", inside(GROUP1, 317, 90, 60, 24)),
    ("打开文本按钮", (196, 123, 92, 24)),
    ("按钮1", (290, 123, 92, 24)),
]
# Texts: where their ink is looked for, their colour, and which of left, top, width and height
# are compared. The help text's glyphs are the smaller line font of the Windows program's
# multi-line box: its origin is compared.
TEXTS = [
    ("标签1", inside(GROUP1, 16, 24, 56, 24), (0, 255, 0), "xywh"),
    ("标签2", inside(GROUP1, 200, 24, 56, 24), (128, 0, 0), "xywh"),
    ("标签3", inside(GROUP1, 16, 56, 56, 24), (255, 0, 255), "xywh"),
    ("标签5", inside(GROUP1, 200, 56, 56, 24), (128, 128, 255), "xywh"),
    ("标签4", inside(GROUP1, 16, 88, 56, 24), (0, 255, 255), "xywh"),
    ("编辑框6", (3, 125, 60, 20), (255, 0, 0), "xywh"),
    ("等待数据标签", (72, 125, 70, 20), (255, 255, 255), "xywh"),
    ("编辑框7", inside(GROUP2, 7, 14, 368, 96), (96, 96, 96), "xy"),
]
CAPTION = (255, 0, 0)
CHECK_BOX = ("选择框1", (149, 124, 44, 24), (255, 128, 0))
LIST = (0, 147, 384, 150)
COLUMN_EDGES = [100, 170, 240, 310, 380]  # the columns' right edges from the list's left
CELL_TEXT = (255, 255, 0)
STATUS_HEIGHT = 20
PANEL_EDGES = [60, 100, 150, 210, 270]  # the panels' right edges


class Shot:
    def __init__(self, path, size):
        self.w, self.h = (int(n) for n in size.split("x"))
        self.data = open(path, "rb").read()
        if len(self.data) != self.w * self.h * 3:
            sys.exit(f"{path}: {len(self.data)} bytes, not {size} x 3")

    def at(self, x, y):
        i = 3 * (y * self.w + x)
        return tuple(self.data[i:i + 3])

    def has(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def ray(self, x, y, dx, dy, stop):
        """The last point before one where `stop` holds (or the client area's edge), from (x, y)."""
        while self.has(x + dx, y + dy) and not stop(self.at(x + dx, y + dy)):
            x, y = x + dx, y + dy
        return x, y

    def ink_box(self, place, is_ink):
        x0, y0, w, h = place
        xs, ys = [], []
        for y in range(max(y0, 0), min(y0 + h, self.h)):
            for x in range(max(x0, 0), min(x0 + w, self.w)):
                if is_ink(self.at(x, y)):
                    xs.append(x)
                    ys.append(y)
        if not xs:
            return None
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def is_frame(p):
    return p == FRAME


def is_dark(p):
    return max(p) < 24


def ink_of(colour):
    """Pixels of `colour` smoothed over black: the colour scaled by one factor, give or take."""
    top = max(colour)

    def is_ink(p):
        if max(p) < 64:
            return False
        k = max(p) / top
        return all(abs(c - k * v) <= 40 for c, v in zip(p, colour))
    return is_ink


def rect(left, top, right, bottom):
    return (left, top, right - left + 1, bottom - top + 1)


def framed(shot, place):
    """The flat frame around a point just inside the place's corner: the first frame pixel on
    each side (a side whose ray leaves the client area is cut off there)."""
    x, y = place[0] + 3, place[1] + 3
    left = shot.ray(x, y, -1, 0, is_frame)[0] - 1
    right = min(shot.ray(x, y, 1, 0, is_frame)[0] + 1, shot.w - 1)
    top = shot.ray(x, y, 0, -1, is_frame)[1] - 1
    bottom = min(shot.ray(x, y, 0, 1, is_frame)[1] + 1, shot.h - 1)
    return rect(left, top, right, bottom)


def group_frame(shot, place):
    """A group box's frame, from the strip between its caption and its first row of controls,
    near the left side (clear of the caption)."""
    x, y = place[0] + 4, place[1] + 12
    left = shot.ray(x, y, -1, 0, is_frame)[0] - 1
    right = shot.ray(x, y, 1, 0, is_frame)[0] + 1
    top = shot.ray(x, y, 0, -1, is_frame)[1] - 1
    bottom = shot.ray(x, place[1] + place[3] - 4, 0, 1, is_frame)[1] + 1
    return rect(left, top, right, bottom)


def button(shot, place):
    """A push button: its face and edge, up to the black around it or a neighbour's frame."""
    x, y = place[0] + 4, place[1] + 4
    stop = lambda p: is_dark(p) or is_frame(p)
    return rect(shot.ray(x, y, -1, 0, stop)[0], shot.ray(x, y, 0, -1, stop)[1],
                shot.ray(x, y, 1, 0, stop)[0], shot.ray(x, y, 0, 1, stop)[1])


def caption(shot, group, frame):
    """The caption's ink, and the gap in the top frame line (where it is not frame colour)."""
    ink = shot.ink_box((group[0], group[1], group[2], 20), ink_of(CAPTION))
    line = frame[1]
    gap = [x for x in range(frame[0], frame[0] + frame[2]) if not is_frame(shot.at(x, line))]
    return ink, (rect(min(gap), line, max(gap), line) if gap else None)


def check_box(shot, place, colour):
    """The indicator (what is not black at the box's left) and the caption's ink right of it."""
    x0, y0, w, h = place
    caption_ink = ink_of(colour)
    indicator = shot.ink_box((x0, y0, 16, h - 1), lambda p: not is_dark(p) and not caption_ink(p))
    if indicator is None:
        return None, None
    right = indicator[0] + indicator[2]
    return indicator, shot.ink_box((right, y0, x0 + w - right, h - 1), caption_ink)


def header_of(shot):
    """The list's header: its light face below the top frame (its darker bottom edge left out)."""
    x0, y0 = LIST[0], LIST[1]
    bottom = shot.ray(x0 + 3, y0 + 1, 0, 1, lambda p: min(p) <= 200)[1]
    return rect(x0 + 1, y0 + 1, x0 + 100, bottom)  # across the first column


def row_lines(shot, header):
    """Light pixel rows down the first column right of its texts, below the header, with a dark
    one below them (a scroll bar across the bottom is no line)."""
    x0, y0, _, h = LIST
    light = [not is_dark(shot.at(x0 + 90, y)) for y in range(y0 + h)]
    below = header[1] + header[3] + 1
    return [y for y in range(below, y0 + h - 1) if light[y] and not light[y + 1]]


def column_lines(shot, lines):
    """Light pixels across the first row just below its line, above its texts, with a dark one
    right of them, from the list's left (a scroll bar down the side is no line)."""
    x0, _, w, _ = LIST
    y = lines[0] + 1
    right = min(x0 + w - 1, shot.w - 1)
    light = [not is_dark(shot.at(x, y)) for x in range(right + 1)]
    return [x - x0 for x in range(x0 + 1, right) if light[x] and not light[x + 1]]


def scroll_bars(shot, lines):
    """The vertical scroll bar's width (light columns up to the list's right frame, or the
    client area's edge) and the horizontal one's height (light rows up to its bottom frame)."""
    x0, y0, w, h = LIST
    y = lines[0] + 1
    right = min(x0 + w - 2, shot.w - 1)
    left = shot.ray(right, y, -1, 0, is_dark)[0]
    top = shot.ray(x0 + 90, y0 + h - 2, 0, -1, is_dark)[1]
    return right - left + 1, y0 + h - 1 - top, left - x0


def status_bar(shot):
    """The bar's top (walking up from the client area's bottom through an empty panel) and the
    columns where a panel edge runs down it, away from the texts' rows."""
    top = shot.ray(80, shot.h - 1, 0, -1, is_dark)[1]
    background = sum(shot.at(80, top + 10))
    rows = [top + 2, top + 3, top + STATUS_HEIGHT - 3]
    edges = [x for x in range(shot.w)
             if all(background - sum(shot.at(x, r)) > 120 for r in rows)]
    return top, edges


def fmt(r):
    if r is None:
        return "none"
    if isinstance(r, (list, set)):
        return " ".join(map(str, sorted(r)))
    return f"{r[0]},{r[1]} {r[2]}x{r[3]}"


def near(a, b, tolerance, fields="xywh"):
    if a is None or b is None:
        return False
    return all(abs(a[i] - b[i]) <= tolerance for i, f in enumerate("xywh") if f in fields)


class Report:
    def __init__(self, opened, loaded):
        self.opened, self.loaded = opened, loaded
        self.width = min(s.w for s in opened)  # the part of the client area both show
        self.failures = []
        print(f"{'part':<24} {'Linux':<22} {'Wine':<22} verdict")

    def row(self, part, linux, wine, verdict=""):
        print(f"{part:<24} {linux:<22} {wine:<22} {verdict}".rstrip())

    def fail(self, what):
        self.failures.append(what)

    def check(self, ok, what):
        if not ok:
            self.fail(what)
        return ok

    def compare(self, name, found, tolerance, placed=None, fields="xywh"):
        """Both agree within the tolerance (cut to the width both show), and each lies at its
        place (cut to its client area) when one is given."""
        cut = [f and (f[0], f[1], min(f[2], self.width - f[0]), f[3]) for f in found]
        ok = self.check(near(cut[0], cut[1], tolerance, fields), f"{name}: Linux and Wine differ")
        verdict = "agree" if ok else "DIFFER"
        if fields != "xywh":
            names = dict(zip("xywh", ("left", "top", "width", "height")))
            verdict += " (" + ", ".join(names[f] for f in fields) + ")"
        if placed is not None:
            off = [side for f, s, side in zip(found, self.opened, SIDES)
                   if not near(f, (placed[0], placed[1], min(placed[2], s.w - placed[0]),
                                   min(placed[3], s.h - placed[1])), TOLERANCE)]
            for side in off:
                self.fail(f"{name}: not at its place {fmt(placed)} on {side}")
            verdict += ", at its place" if not off else ", OFF ITS PLACE on " + ", ".join(off)
        self.row(name, fmt(found[0]), fmt(found[1]), verdict)


def frames_and_buttons(report):
    for name, place in FRAMED + [("超级列表框1", LIST)]:
        report.compare(name + " frame", [framed(s, place) for s in report.opened], TOLERANCE,
                       place)
    for name, place in BUTTONS:
        report.compare(name, [button(s, place) for s in report.opened], TOLERANCE, place)
    for name, place, colour, fields in TEXTS:
        report.compare(name + " text", [s.ink_box(place, ink_of(colour)) for s in report.opened],
                       TEXT_TOLERANCE, fields=fields)


def group_boxes(report):
    for name, place in (("分组框1", GROUP1), ("分组框2", GROUP2)):
        frames = [group_frame(s, place) for s in report.opened]
        report.compare(name + " frame", frames, TOLERANCE)
        found = [caption(s, place, f) for s, f in zip(report.opened, frames)]
        report.compare(name + " caption", [c[0] for c in found], TEXT_TOLERANCE)
        report.compare(name + " line's gap", [c[1] for c in found], TEXT_TOLERANCE)
        x, y, w, h = place
        for frame, (ink, gap), side in zip(frames, found, SIDES):
            # Left, right and bottom along the box's edges; the top line lower, through the
            # caption's line, broken from a little before the caption to a little after it.
            report.check(frame[0] == x and frame[0] + frame[2] == x + w and
                         frame[1] + frame[3] == y + h and frame[1] > y,
                         f"{name}: the frame {fmt(frame)} is not along the box's sides on {side}")
            if not report.check(ink is not None and gap is not None,
                                f"{name}: no caption or no gap in the line on {side}"):
                continue
            report.check(ink[1] < frame[1] < ink[1] + ink[3] - 1,
                         f"{name}: the caption is not on the top frame line on {side}")
            report.check(ink[0] - frame[0] >= 4,
                         f"{name}: the caption is not indented from the left frame on {side}")
            report.check(frame[0] + 2 < gap[0] < ink[0] and gap[0] + gap[2] > ink[0] + ink[2],
                         f"{name}: the top line is not broken behind the caption on {side}")


def check_box_parts(report):
    name, place, colour = CHECK_BOX
    found = [check_box(s, place, colour) for s in report.opened]
    report.compare(name + " indicator", [f[0] for f in found], TOLERANCE)
    report.compare(name + " text", [f[1] for f in found], TEXT_TOLERANCE)
    x, y, _, h = place
    for (indicator, text), side in zip(found, SIDES):
        if not report.check(indicator is not None and text is not None,
                            f"{name}: no indicator or no caption on {side}"):
            continue
        centred = abs(2 * indicator[1] + indicator[3] - 2 * y - h) <= 2
        report.check(indicator[0] - x <= 1 and centred,
                     f"{name}: the indicator is not at the left, centred, on {side}")
        report.check(text[0] > indicator[0] + indicator[2],
                     f"{name}: the caption is not right of the indicator on {side}")


def list_view(report, shots, state):
    """The header, the row lines and the column lines of the list as the shots show it."""
    headers = [header_of(s) for s in shots]
    report.compare(f"超级列表框1 header {state}", headers, TOLERANCE)
    lines = [row_lines(s, h) for s, h in zip(shots, headers)]
    if not report.check(all(len(l) >= 4 for l in lines), f"超级列表框1: no row lines {state}"):
        return None
    ok = report.check(all(abs(a - b) <= TOLERANCE for a, b in zip(*lines)) and
                      len({b - a for l in lines for a, b in zip(l, l[1:])}) == 1,
                      f"超级列表框1: the row lines differ {state}")
    report.row(f"超级列表框1 rows {state}", fmt(lines[0][:4]), fmt(lines[1][:4]),
               ("agree" if ok else "DIFFER") + f", {lines[0][1] - lines[0][0]} apart")
    # The columns both show: left of the client area's edge and of a vertical scroll bar.
    limit = report.width - 1
    if state == "loaded":
        bars = [scroll_bars(s, l) for s, l in zip(shots, lines)]
        ok = report.check(all(abs(a - b) <= TOLERANCE for a, b in zip(bars[0][:2], bars[1][:2])),
                          "超级列表框1: the scroll bars differ")
        report.row("超级列表框1 scroll bars", "%d wide, %d high" % bars[0][:2],
                   "%d wide, %d high" % bars[1][:2], "agree" if ok else "DIFFER")
        limit = min([limit] + [b[2] for b in bars])
    columns = [[c for c in column_lines(s, l) if c < limit] for s, l in zip(shots, lines)]
    ok = report.check(len(columns[0]) == len(columns[1]) and
                      all(abs(a - b) <= TOLERANCE for a, b in zip(*columns)),
                      f"超级列表框1: the column lines differ {state}")
    shown = [e for e in COLUMN_EDGES if e < limit]
    at = all(any(abs(c - e) <= TOLERANCE for c in cs) for cs in columns for e in shown)
    report.check(at, f"超级列表框1: the column lines are not at {shown} {state}")
    report.row(f"超级列表框1 columns {state}", fmt(columns[0]), fmt(columns[1]),
               ("agree" if ok else "DIFFER") +
               (", at their places" if at else ", OFF THEIR PLACES"))
    return lines


def cells(report, lines):
    """The texts of the first three rows in the first column (left-aligned) and the second
    (centred), and the first column's title."""
    dark = lambda p: max(p) < 110
    title = [s.ink_box((LIST[0] + 1, LIST[1] + 1, 99, h[3]), dark)
             for s, h in zip(report.loaded, (header_of(s) for s in report.loaded))]
    report.compare("超级列表框1 title 1", title, TEXT_TOLERANCE, fields="xy")
    for row in range(3):
        for column, (left, width) in enumerate(((1, 99), (101, 69))):
            found = [s.ink_box((LIST[0] + left, l[row], width, l[row + 1] - l[row]),
                               ink_of(CELL_TEXT)) for s, l in zip(report.loaded, lines)]
            report.compare(f"超级列表框1 cell {row},{column}", found, TEXT_TOLERANCE)


def status_bar_parts(report):
    bars = [status_bar(s) for s in report.opened]
    heights = [s.h - b[0] for s, b in zip(report.opened, bars)]
    ok = report.check(heights == [STATUS_HEIGHT] * 2, "状态条1: not docked along the bottom")
    report.row("状态条1 height", str(heights[0]), str(heights[1]),
               "agree, docked" if ok else "DIFFER")
    at = [all(any(abs(x - e) <= PANEL_TOLERANCE for x in b[1]) for e in PANEL_EDGES) for b in bars]
    for ok, side in zip(at, SIDES):
        report.check(ok, f"状态条1: the panel edges are not at {PANEL_EDGES} on {side}")
    report.row("状态条1 panel edges", fmt(bars[0][1]), fmt(bars[1][1]),
               f"each within {PANEL_TOLERANCE} of {fmt(PANEL_EDGES)}" if all(at) else "OFF")


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    opened = [Shot(sys.argv[2], sys.argv[1]), Shot(sys.argv[5], sys.argv[4])]
    loaded = [Shot(sys.argv[3], sys.argv[1]), Shot(sys.argv[6], sys.argv[4])]
    report = Report(opened, loaded)
    report.row("client area", f"{opened[0].w}x{opened[0].h}", f"{opened[1].w}x{opened[1].h}",
               "the outer size less each system's frame")
    frames_and_buttons(report)
    group_boxes(report)
    check_box_parts(report)
    list_view(report, opened, "opened")
    lines = list_view(report, loaded, "loaded")
    if lines is not None:
        cells(report, lines)
    status_bar_parts(report)
    for failure in report.failures:
        print("FAIL: " + failure)
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
