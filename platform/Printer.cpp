/*
 * LinePrinter keeps a cursor (x_, y_), a font with an emphasis flag, and document and run state,
 * and turns text, tabs, line ends and page breaks into calls such as beginDocument, beginPage,
 * drawText, measure and finishDocument. A document opens only when something is first printed. A
 * page break happens when the next line would pass pageHeight() or after newPage(). Between
 * beginRun and endRun, the first document starts with beginDocument and later ones with
 * followingDocument. A failing step stores its message in error_ and returns false, and endRun
 * discards the output through abortRun when finishing fails.
 */
#include "platform/Printer.h"

#include <cmath>

namespace platform {

namespace {
constexpr int kTabStopColumns = 8;
constexpr double kEpsilon = 1e-6;
} // namespace

PrinterFont LinePrinter::effectiveFont() const
{
    PrinterFont f = font_;
    // Emphasis can only add bold; it never clears bold that the font already has.
    f.bold = f.bold || emphasis_;
    return f;
}

bool LinePrinter::fail(const QString& why)
{
    error_ = why;
    return false;
}

bool LinePrinter::setFont(const PrinterFont& font)
{
    if (font.name.trimmed().isEmpty())
        return fail(QStringLiteral("No printer font name"));
    // Written as !(size > 0) so that a NaN size fails too; an infinite size fails the isfinite
    // test.
    if (!(font.size > 0) || !std::isfinite(font.size))
        return fail(QStringLiteral("Printer font size %1 is not valid").arg(font.size));
    font_ = font;
    fontChanged();
    return true;
}

bool LinePrinter::setFontSize(double points)
{
    PrinterFont f = font_;
    f.size = points;
    return setFont(f);
}

bool LinePrinter::setEmphasis(bool on)
{
    emphasis_ = on;
    fontChanged();
    return true;
}

bool LinePrinter::setOrientation(int value)
{
    if (value != 1 && value != 2)
        return fail(QStringLiteral("Page orientation %1 is not 1 or 2").arg(value));
    orientation_ = value;
    return true;
}

double LinePrinter::measuredIn(int orientation, double (LinePrinter::*page)())
{
    // orientation_ is switched only for the one call of the page-size method, so either
    // orientation can be measured without changing the one in force; any value but 2 is measured
    // as 1.
    const int inForce = orientation_;
    orientation_ = orientation == 2 ? 2 : 1;
    const double size = (this->*page)();
    orientation_ = inForce;
    return size;
}

double LinePrinter::printableWidthIn(int orientation)
{
    return measuredIn(orientation, &LinePrinter::pageWidth);
}

double LinePrinter::printableHeightIn(int orientation)
{
    return measuredIn(orientation, &LinePrinter::pageHeight);
}

bool LinePrinter::setCurrentX(double x)
{
    if (!std::isfinite(x))
        return fail(QStringLiteral("Print position is not a number"));
    // Negative positions clamp to 0; non-finite ones were refused above.
    x_ = x < 0 ? 0 : x;
    return true;
}

bool LinePrinter::setCurrentY(double y)
{
    if (!std::isfinite(y))
        return fail(QStringLiteral("Print position is not a number"));
    y_ = y < 0 ? 0 : y;
    return true;
}

bool LinePrinter::ensurePage()
{
    if (!docOpen_) {
        // runStarted_ marks that a run's first document has begun, so later documents of the run
        // use followingDocument.
        if (!(inRun_ && runStarted_ ? followingDocument() : beginDocument()))
            return false;
        runStarted_ = inRun_;
        docOpen_ = true;
        breakPending_ = false;
        return true;
    }
    // A line that does not fit goes on a new page, begun only when something is printed on it.
    if (breakPending_ || y_ + lineHeight() > pageHeight() + kEpsilon) {
        if (!beginPage())
            return false;
        breakPending_ = false;
        y_ = 0;
    }
    return true;
}

void LinePrinter::nextLine()
{
    // The position may pass the page foot: currentY() then shows a caller that the page is full.
    y_ += lineHeight();
}

bool LinePrinter::printText(const QString& text)
{
    if (!ensurePage())
        return false;
    QString run;
    // Pending characters are drawn before a control character moves the cursor, and x_ then
    // advances by their measured width.
    auto flush = [&]() {
        if (run.isEmpty())
            return true;
        if (!ensurePage() || !drawText(x_, y_, run))
            return false;
        x_ += measure(run);
        run.clear();
        return true;
    };
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            if (!flush())
                return false;
            if (c == u'\r') {
                x_ = 0;
            } else if (c == u'\n') {
                nextLine();
            } else {
                const double stop = kTabStopColumns * averageCharWidth();
                // With averageCharWidth 6 the stop is 48: x_ 50 goes to 96, and x_ 48, already on
                // a stop, also goes to 96.
                x_ = (std::floor(x_ / stop + kEpsilon) + 1) * stop;
            }
        } else {
            run += c;
        }
    }
    return flush();
}

double LinePrinter::columnX(int column)
{
    // Columns count from 1: column 3 at width 6 is x 12, and columns below 1 are x 0.
    return (column < 1 ? 0 : column - 1) * averageCharWidth();
}

bool LinePrinter::tab(int column)
{
    if (!ensurePage())
        return false;
    const double target = columnX(column);
    // A column left of the cursor is reached on the next line.
    if (x_ > target + kEpsilon) {
        nextLine();
        x_ = 0;
    }
    x_ = target;
    return true;
}

bool LinePrinter::lineEnd()
{
    if (!ensurePage())
        return false;
    x_ = 0;
    nextLine();
    return true;
}

bool LinePrinter::newPage()
{
    x_ = 0;
    y_ = 0;
    // Before any document this only resets the position; inside one, the break waits for
    // ensurePage.
    if (docOpen_)
        breakPending_ = true;
    return true;
}

bool LinePrinter::endDoc()
{
    x_ = 0;
    y_ = 0;
    breakPending_ = false;
    if (!docOpen_)
        return true;
    docOpen_ = false;
    return finishDocument();
}

bool LinePrinter::beginRun()
{
    if (docOpen_ || inRun_)
        return fail(QStringLiteral("A document is still being printed"));
    inRun_ = true;
    runStarted_ = false;
    return true;
}

bool LinePrinter::endRun()
{
    // finishRun is called only if a document of this run was begun.
    if (!endDoc() || (runStarted_ && !finishRun())) {
        abortRun();
        return false;
    }
    inRun_ = false;
    runStarted_ = false;
    return true;
}

void LinePrinter::abortRun()
{
    discardOutput();
    docOpen_ = false;
    inRun_ = false;
    runStarted_ = false;
    breakPending_ = false;
    emphasis_ = false;
    x_ = 0;
    y_ = 0;
}

} // namespace platform
