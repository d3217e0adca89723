/*
 * Parses a small part of SVG into a Drawing of outlines, each with the style it paints with, then
 * draws that Drawing at several square sizes into one QIcon. parse walks the XML tokens and keeps
 * a stack of Styles, one for each open element. Each start element copies its parent's style,
 * applies its own presentation attributes and pushes the result, and each end element pops it.
 * Each rect, circle or path becomes a Shape, and render maps the viewBox onto every pixmap.
 * Anything outside the supported features throws Unsupported through refuse, and only SvgIcon
 * catches it.
 */
#include "platform/widgets/SvgIcon.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::widgets {
namespace {

// A feature of the text that is not drawn; what() names it.
struct Unsupported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every failure in parsing ends here, so parse and its helpers give a whole Drawing or none.
[[noreturn]] void refuse(const QString& what) { throw Unsupported(what.toStdString()); }

double number(QStringView text, QStringView what)
{
    bool ok = false;
    // Blanks around the text are trimmed first. A text with a unit such as "12px" fails the
    // conversion and is refused rather than read as 0.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        refuse(QStringLiteral("%1 is not a number: \"%2\"").arg(what, text));
    return value;
}

// What an element paints with, SVG's defaults first; a g hands its own to what it holds.
struct Style {
    std::optional<QColor> fill = QColor(Qt::black);   // nothing: "none"
    std::optional<QColor> stroke;
    double strokeWidth = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;   // Qt's miter limit of 2 widths is SVG's default of 4
};

std::optional<QColor> paint(QStringView text)
{
    if (text == u"none")
        return std::nullopt;
    // #argb and #aarrggbb mean another thing in SVG.
    const bool hex = text.startsWith(u'#');
    const QColor colour = QColor::fromString(text);
    // "#f00" (size 4) and "#ff0000" (size 7) pass. "#ff000080" is refused even though QColor would
    // read it.
    if (!colour.isValid() || (hex && text.size() != 4 && text.size() != 7))
        refuse(QStringLiteral("colour \"%1\"").arg(text));
    return colour;
}

// The value one of an attribute's keywords stands for.
template <typename Value>
Value keyword(QStringView attribute, QStringView text, std::initializer_list<std::pair<QStringView, Value>> keywords)
{
    // With no match, refuse throws, so nothing needs to be returned after the loop.
    for (const auto& [word, value] : keywords)
        if (text == word)
            return value;
    refuse(QStringLiteral("%1 \"%2\"").arg(attribute, text));
}

// Reads a presentation attribute into `style`; false for any other attribute.
bool readStyle(const QXmlStreamAttribute& attribute, Style& style)
{
    const QStringView name = attribute.name();
    const QStringView value = attribute.value();
    if (name == u"fill")
        style.fill = paint(value);
    else if (name == u"stroke")
        style.stroke = paint(value);
    else if (name == u"stroke-width")
        style.strokeWidth = number(value, name);
    else if (name == u"stroke-linecap")
        style.cap = keyword<Qt::PenCapStyle>(name, value, {{u"butt", Qt::FlatCap}, {u"round", Qt::RoundCap}, {u"square", Qt::SquareCap}});
    else if (name == u"stroke-linejoin")
        style.join = keyword<Qt::PenJoinStyle>(name, value, {{u"miter", Qt::MiterJoin}, {u"round", Qt::RoundJoin}, {u"bevel", Qt::BevelJoin}});
    else
        return false;
    // True tells readAttributes that the attribute is taken, so the element's own reader never
    // sees it.
    return true;
}

// The path data of a path element: moves, lines, quadratic and cubic curves and closes.
class PathData {
public:
    explicit PathData(QStringView d) : d_(d) {}

    // A number where a letter would stand repeats the last command. "M0 0 10 0" moves to (0,0) and
    // then draws a line to (10,0). A repeat is refused at the start or after Z.
    QPainterPath read()
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);   // SVG's nonzero rule
        QChar command;
        QPointF current, start;
        while (skipSeparators()) {
            if (d_[pos_].isLetter())
                command = d_[pos_++];
            else if (command.isNull() || command.toUpper() == u'Z')
                refuse(QStringLiteral("path data \"%1\": a command expected at %2").arg(d_).arg(pos_));
            const bool relative = command.isLower();
            // Every point of one relative command is measured from where that command began, so a
            // relative Q's control point and end share one origin.
            const QPointF origin = relative ? current : QPointF();
            // x is read in its own statement because the order in which the arguments of
            // QPointF(next(), next()) are evaluated is unspecified.
            const auto point = [&] {
                const double x = next();
                return origin + QPointF(x, next());
            };
            switch (command.toUpper().unicode()) {
            case u'M':
                current = start = point();
                path.moveTo(current);
                command = relative ? u'l' : u'L';   // further pairs draw lines
                break;
            case u'L':
                current = point();
                path.lineTo(current);
                break;
            case u'H':
                // H changes only x and V only y; the other coordinate of the current point stays.
                current.setX(origin.x() + next());
                path.lineTo(current);
                break;
            case u'V':
                current.setY(origin.y() + next());
                path.lineTo(current);
                break;
            case u'Q': {
                const QPointF control = point();
                current = point();
                path.quadTo(control, current);
                break;
            }
            case u'C': {
                const QPointF first = point();
                const QPointF second = point();
                current = point();
                path.cubicTo(first, second, current);
                break;
            }
            case u'Z':
                path.closeSubpath();
                // After a close, the current point is back at the subpath's start, so a following
                // relative command measures from there.
                current = start;
                break;
            default: refuse(QStringLiteral("path command %1").arg(command));
            }
        }
        return path;
    }

private:
    // Past blanks and commas; false at the end.
    bool skipSeparators()
    {
        while (pos_ < d_.size() && (d_[pos_].isSpace() || d_[pos_] == u','))
            ++pos_;
        return pos_ < d_.size();
    }

    // Takes the longest prefix that looks like a number: a sign, digits with at most one point,
    // and an exponent. "-1.5.5" gives -1.5 and leaves ".5" for the next number.
    double next()
    {
        skipSeparators();
        qsizetype end = pos_;
        if (end < d_.size() && (d_[end] == u'-' || d_[end] == u'+'))
            ++end;
        bool digits = false, point = false;
        for (; end < d_.size(); ++end) {
            if (d_[end].isDigit())
                digits = true;
            else if (d_[end] == u'.' && !point)
                point = true;
            else
                break;
        }
        // An exponent is taken only if digits follow it, so in "3e" the e is left over and is then
        // read as a command letter.
        if (digits && end < d_.size() && (d_[end] == u'e' || d_[end] == u'E')) {
            qsizetype exponent = end + 1;
            if (exponent < d_.size() && (d_[exponent] == u'-' || d_[exponent] == u'+'))
                ++exponent;
            const qsizetype first = exponent;
            while (exponent < d_.size() && d_[exponent].isDigit())
                ++exponent;
            if (exponent > first)
                end = exponent;
        }
        // A lone sign or point has no digits and is refused here.
        if (!digits)
            refuse(QStringLiteral("path data \"%1\": a number expected at %2").arg(d_).arg(pos_));
        const double value = number(d_.mid(pos_, end - pos_), u"path data");
        pos_ = end;
        return value;
    }

    QStringView d_;
    qsizetype pos_ = 0;
};

// The style is fixed when the element is read, including whatever its g ancestors passed down.
struct Shape {
    QPainterPath path;
    Style style;
};

// Shapes are kept in document order, so later ones paint over earlier ones.
struct Drawing {
    QRectF viewBox;
    std::vector<Shape> shapes;
};

// The element's own attributes (besides the presentation ones), each read by `read`.
void readAttributes(const QXmlStreamAttributes& attributes, Style& style,
                    const std::function<bool(QStringView name, QStringView value)>& read)
{
    // Presentation attributes are tried first. Then the element's reader is tried, and id is
    // ignored; any other attribute is refused.
    for (const QXmlStreamAttribute& a : attributes)
        if (!readStyle(a, style) && !read(a.name(), a.value()) && a.name() != u"id")
            refuse(QStringLiteral("attribute %1").arg(a.qualifiedName()));
}

Drawing parse(QByteArrayView svg)
{
    Drawing drawing;
    // Every start element that is read without a throw pushes one entry. This includes the svg
    // element and g, so each end element pops the entry its start pushed.
    std::vector<Style> styles;   // of the open elements
    QXmlStreamReader xml(svg.toByteArray());
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            styles.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;   // the declaration, comments, blanks
        const QStringView element = xml.name();
        // The root element starts from the defaults, and every other element starts from its
        // parent's style.
        Style style = styles.empty() ? Style{} : styles.back();
        QPainterPath path;
        // An empty stack means this is the root element.
        if (styles.empty()) {
            if (element != u"svg")
                refuse(QStringLiteral("element %1 at the top").arg(element));
            double width = 0, height = 0;
            readAttributes(xml.attributes(), style, [&](QStringView name, QStringView value) {
                if (name == u"viewBox") {
                    // The viewBox is split on spaces only, so "0,0,24,24" gives one part and is
                    // refused.
                    const QList<QStringView> v = value.split(u' ', Qt::SkipEmptyParts);
                    if (v.size() != 4)
                        refuse(QStringLiteral("viewBox \"%1\"").arg(value));
                    drawing.viewBox = QRectF(number(v[0], name), number(v[1], name), number(v[2], name),
                                             number(v[3], name));
                } else if (name == u"width")
                    width = number(value, name);
                else if (name == u"height")
                    height = number(value, name);
                else
                    return name == u"version";
                return true;
            });
            // With no viewBox, or a viewBox with zero width and height, width and height give one
            // starting at the origin.
            if (drawing.viewBox.isNull())
                drawing.viewBox = QRectF(0, 0, width, height);
            // This check also keeps the scale in render from dividing by zero.
            if (drawing.viewBox.width() <= 0 || drawing.viewBox.height() <= 0)
                refuse(QStringLiteral("a drawing without a size"));
        } else if (element == u"g") {
            // A g reads only presentation attributes and id; its style reaches its children
            // through the stack.
            readAttributes(xml.attributes(), style, [](QStringView, QStringView) { return false; });
        } else if (element == u"rect") {
            double x = 0, y = 0, width = 0, height = 0;
            std::optional<double> rx, ry;
            readAttributes(xml.attributes(), style, [&](QStringView name, QStringView value) {
                if (name == u"x")
                    x = number(value, name);
                else if (name == u"y")
                    y = number(value, name);
                else if (name == u"width")
                    width = number(value, name);
                else if (name == u"height")
                    height = number(value, name);
                else if (name == u"rx")
                    rx = number(value, name);
                else if (name == u"ry")
                    ry = number(value, name);
                else
                    return false;
                return true;
            });
            // A missing radius takes the other one, and each radius is clamped to half its side.
            // With rx=4 alone, width 6 and height 20, the corners are 3 by 4.
            const double cornerX = std::min(rx.value_or(ry.value_or(0)), width / 2);
            const double cornerY = std::min(ry.value_or(rx.value_or(0)), height / 2);
            path.addRoundedRect(QRectF(x, y, width, height), cornerX, cornerY);
        } else if (element == u"circle") {
            double cx = 0, cy = 0, r = 0;
            readAttributes(xml.attributes(), style, [&](QStringView name, QStringView value) {
                if (name == u"cx")
                    cx = number(value, name);
                else if (name == u"cy")
                    cy = number(value, name);
                else if (name == u"r")
                    r = number(value, name);
                else
                    return false;
                return true;
            });
            path.addEllipse(QPointF(cx, cy), r, r);
        } else if (element == u"path") {
            readAttributes(xml.attributes(), style, [&](QStringView name, QStringView value) {
                if (name != u"d")
                    return false;
                // The d text is turned into a path here; an error in it throws out of
                // readAttributes.
                path = PathData(value).read();
                return true;
            });
        } else
            refuse(QStringLiteral("element %1").arg(element));
        // Elements that give no outline, such as svg, g or a path without d, add no Shape.
        if (!path.isEmpty())
            drawing.shapes.push_back({path, style});
        // Every element pushes its style, so a shape element's children would inherit it too.
        styles.push_back(style);
    }
    // A malformed or cut-off text ends the loop with an error set, and that error is reported
    // after the loop.
    if (xml.hasError())
        refuse(QStringLiteral("XML: %1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber()));
    // A document that never reached a start element leaves the viewBox unset.
    if (drawing.viewBox.isNull())
        refuse(QStringLiteral("no svg element"));
    return drawing;
}

QPixmap render(const Drawing& drawing, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // x and y are scaled separately, so a viewBox that is not square is stretched. A 48×24 viewBox
    // at size 16 scales by 1/3 across and 2/3 down.
    p.scale(size / drawing.viewBox.width(), size / drawing.viewBox.height());
    // The translation is applied after the scale and is measured in viewBox units, so the
    // viewBox's top left lands on the pixmap's origin.
    p.translate(-drawing.viewBox.topLeft());
    for (const Shape& shape : drawing.shapes) {
        // The fill is painted before the stroke, so the stroke lies on top of it.
        if (shape.style.fill)
            p.fillPath(shape.path, *shape.style.fill);
        // A stroke width of zero or less draws no stroke.
        if (shape.style.stroke && shape.style.strokeWidth > 0)
            p.strokePath(shape.path, QPen(*shape.style.stroke, shape.style.strokeWidth, Qt::SolidLine,
                                          shape.style.cap, shape.style.join));
    }
    return pixmap;
}

} // namespace

QIcon SvgIcon(QByteArrayView svg, QString* error)
{
    try {
        const Drawing drawing = parse(svg);
        QIcon icon;
        // The text is parsed once, and every size is drawn from the same Drawing.
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addPixmap(render(drawing, size));
        return icon;
    } catch (const Unsupported& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        // An empty QIcon is the null icon the header promises.
        return {};
    }
}

} // namespace platform::widgets
