/*
 * Builds the clefs, accidentals and whole-note head as filled outlines, each first drawn in a unit
 * grid of staff spaces with y growing downward. Lines and curves become areas through Stroked, so
 * pen widths are in spaces too and scale with the glyph; the pieces are joined with the path
 * union. Placed then moves the unit outline onto its anchor, scales it by `space` and merges the
 * overlaps into one outline. The whole note does its own scaling and relies on the odd-even fill
 * rule for its hole.
 */
#include "chordview/MusicGlyphs.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace {

// Turns a line into the area a pen of `width` would cover, with round joins, so every glyph is
// filled rather than outlined.
QPainterPath Stroked(const QPainterPath& line, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath Line(qreal x1, qreal y1, qreal x2, qreal y2) {
    QPainterPath p(QPointF(x1, y1));
    p.lineTo(x2, y2);
    return p;
}

// The scale is applied before the shift: with anchor (100, 50) and space 10, the unit point (1,
// -2) lands at (110, 30).
QPainterPath Placed(const QPainterPath& unitPath, QPointF anchor, qreal space) {
    QTransform t;
    t.translate(anchor.x(), anchor.y());
    t.scale(space, space);
    return t.map(unitPath).simplified();
}

QPainterPath Dot(qreal x, qreal y, qreal r) {
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

// The flat's stem runs from 1.75 spaces above the centre to half a space below it, a quarter space
// left of `x`; the bowl hangs from it to the right. Shifting by `x` lets two flats sit side by
// side.
QPainterPath FlatUnit(qreal x) {
    QPainterPath bowl(QPointF(x - 0.25, 0.45));
    bowl.cubicTo(x + 0.75, -0.05, x + 0.55, -0.75, x - 0.25, -0.2);
    return Stroked(Line(x - 0.25, -1.75, x - 0.25, 0.5), 0.12, Qt::FlatCap) + Stroked(bowl, 0.2);
}

} // namespace

QPainterPath TrebleClefPath(QPointF gLine, qreal space) {
    // The curve runs from the curl's inside out and up to the top at -4.45, then down through the
    // curl to the hook at about 3 spaces below the G line.
    QPainterPath c(QPointF(0.30, -0.30));
    c.cubicTo(0.30, -0.60, -0.55, -0.50, -0.55, 0.15);   // into the curl, leftward
    c.cubicTo(-0.55, 0.80, 0.10, 1.00, 0.50, 0.80);      // round the bottom
    c.cubicTo(1.10, 0.50, 1.05, -0.50, 0.45, -0.80);     // up the right side
    c.cubicTo(-0.35, -1.15, -0.85, -1.60, -0.70, -2.40); // the body's upper left
    c.cubicTo(-0.55, -3.20, 0.15, -3.80, 0.40, -4.45);   // up to the top
    c.cubicTo(0.75, -3.90, 0.55, -3.05, -0.05, -2.50);   // the top loop turns down
    c.cubicTo(0.05, -1.20, 0.25, 0.80, 0.35, 2.05);      // the stem through the curl
    c.cubicTo(0.45, 2.70, -0.15, 3.00, -0.45, 2.60);     // the hook below
    // The dot sits on the hook's end.
    QPainterPath unit = Stroked(c, 0.2) + Dot(-0.30, 2.45, 0.3);
    return Placed(unit, gLine, space);
}

QPainterPath BassClefPath(QPointF fLine, qreal space) {
    QPainterPath c(QPointF(-0.05, -0.10));
    c.cubicTo(0.15, -0.90, 1.25, -0.95, 1.30, 0.05);
    c.cubicTo(1.35, 1.00, 0.60, 1.95, -0.45, 2.55);
    // The two small dots sit half a space above and half a space below the anchor's line, 1.75
    // spaces to its right.
    QPainterPath unit =
        Stroked(c, 0.2) + Dot(0.05, 0.05, 0.32) + Dot(1.75, -0.5, 0.14) + Dot(1.75, 0.5, 0.14);
    return Placed(unit, fLine, space);
}

QPainterPath AccidentalPath(int accidental, QPointF centre, qreal space) {
    QPainterPath unit;
    switch (accidental) {
    case 1:
        unit = Stroked(Line(-0.2, -1.2, -0.2, 1.35), 0.1, Qt::FlatCap) +
               Stroked(Line(0.2, -1.35, 0.2, 1.2), 0.1, Qt::FlatCap) +
               Stroked(Line(-0.45, -0.3, 0.45, -0.55), 0.22, Qt::FlatCap) +
               Stroked(Line(-0.45, 0.55, 0.45, 0.3), 0.22, Qt::FlatCap);
        break;
    case 2:
        // Two crossing strokes with a square at each of their four ends.
        unit = Stroked(Line(-0.35, -0.35, 0.35, 0.35), 0.14) + Stroked(Line(-0.35, 0.35, 0.35, -0.35), 0.14);
        for (qreal x : {-0.38, 0.38})
            for (qreal y : {-0.38, 0.38})
                unit.addRect(x - 0.1, y - 0.1, 0.2, 0.2);
        break;
    case -1:
        unit = FlatUnit(0.0);
        break;
    case -2:
        unit = FlatUnit(-0.3) + FlatUnit(0.3);
        break;
    // Any value other than -2 to 2 also gets this shape.
    default:
        unit = Stroked(Line(-0.25, -1.3, -0.25, 0.45), 0.1, Qt::FlatCap) +
               Stroked(Line(0.25, -0.45, 0.25, 1.3), 0.1, Qt::FlatCap) +
               Stroked(Line(-0.25, -0.3, 0.25, -0.45), 0.22, Qt::FlatCap) +
               Stroked(Line(-0.25, 0.45, 0.25, 0.3), 0.22, Qt::FlatCap);
        break;
    }
    return Placed(unit, centre, space);
}

qreal AccidentalWidth(int accidental) {
    // The double flat's two flats are centred at -0.3 and +0.3, so it reaches further than the
    // others.
    return accidental == -2 ? 1.4 : 1.0;
}

QPainterPath WholeNotePath(QPointF centre, qreal space) {
    QPainterPath unit;
    unit.setFillRule(Qt::OddEvenFill);
    unit.addEllipse(QPointF(0, 0), 0.75, 0.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 0.28, 0.42);
    // The hole is tilted 35 degrees; where it overlaps the outer ellipse the odd-even rule leaves
    // it unfilled.
    unit.addPath(QTransform().rotate(-35).map(hole));
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(space, space);
    return t.map(unit);
}
