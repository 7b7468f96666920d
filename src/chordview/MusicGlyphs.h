#pragma once
// The clefs, accidentals and whole-note head drawn as outlines, so the view needs no music font. Each is
// built in staff spaces around its anchor and scaled to `space` pixels.

#include <QPainterPath>
#include <QPointF>

// Anchored on the G line, at the middle of the curl.
QPainterPath TrebleClefPath(QPointF gLine, qreal space);
// Anchored on the F line, at the head of the clef.
QPainterPath BassClefPath(QPointF fLine, qreal space);
// -2 double flat to +2 double sharp, 0 the natural sign; centred on the note's line or space.
QPainterPath AccidentalPath(int accidental, QPointF centre, qreal space);
// How far an accidental reaches left of its centre and right of it, in spaces.
qreal AccidentalWidth(int accidental);
QPainterPath WholeNotePath(QPointF centre, qreal space);
