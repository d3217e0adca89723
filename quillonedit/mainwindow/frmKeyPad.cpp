/*
 * The modal keypad behind every digit entry. GetKeyPadEntry copies the caller's request into the
 * shared keyPadRequest state, builds the dialog once and runs it with exec. Each non-spontaneous
 * show calls Form_Activate, which disarms the keys, starts Timer1, applies the mode's key set and
 * fills the heading and display from that state. Keys and Delay build the text in lblDisplay up to
 * KeyPadMaxLen, and OK runs KeyPadCheckEntry on a non-empty entry before finish. finish records
 * EntryAccepted and ends exec, after which the caller reads the display text and that flag.
 */
#include "quillonedit/mainwindow/frmKeyPad.h"

#include "platform/Services.h"
#include "platform/widgets/FieldStyle.h"
#include "platform/widgets/Windows.h"
#include "quillonedit/mainwindow/Help.h"
#include "quillonedit/mainwindow/KeyPadRules.h"
#include "quillonedit/mainwindow/ProgramName.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QtMath>

namespace quillon {

KeyPadRequestState& keyPadRequest()
{
    // One state for the whole process: the service writes it before exec and the dialog reads it
    // in Form_Activate, so it must be filled before the dialog is shown.
    static KeyPadRequestState state;
    return state;
}

void resetKeyPadRequestForTests() { keyPadRequest() = KeyPadRequestState{}; }

namespace {

// The small star drawn on the * key.
QIcon starIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // Ten points, alternating an outer radius of 7.5 and an inner radius of 3.2, placed 36 degrees
    // apart around the pixmap centre (8,8) and starting straight up; for example i=0 gives the top
    // point (8, 0.5).
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? 7.5 : 3.2;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    painter.fillPath(star, QColor(200, 150, 0));
    return QIcon(pixmap);
}

QLabel* whiteLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    platform::widgets::StyleFieldLabel(label, platform::widgets::FieldLook::Shown);
    label->setMinimumHeight(26);
    return label;
}

} // namespace

frmKeyPad::frmKeyPad(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKeyPad"));
    setWindowTitle(kProgramName);   // it has no caption of its own
    setWindowModality(Qt::ApplicationModal);

    lblHeading = whiteLabel(this, QStringLiteral("lblHeading"));
    lblHeading->setAlignment(Qt::AlignCenter);
    lblDisplay = whiteLabel(this, QStringLiteral("lblDisplay"));
    QFont big = lblDisplay->font();
    big.setPointSize(big.pointSize() + 4);
    lblDisplay->setFont(big);

    cmdOne = characterKey('1', QStringLiteral("cmdOne"));
    cmdTwo = characterKey('2', QStringLiteral("cmdTwo"));
    cmdThree = characterKey('3', QStringLiteral("cmdThree"));
    cmdFour = characterKey('4', QStringLiteral("cmdFour"));
    cmdFive = characterKey('5', QStringLiteral("cmdFive"));
    cmdSix = characterKey('6', QStringLiteral("cmdSix"));
    cmdSeven = characterKey('7', QStringLiteral("cmdSeven"));
    cmdEight = characterKey('8', QStringLiteral("cmdEight"));
    cmdNine = characterKey('9', QStringLiteral("cmdNine"));
    cmdZero = characterKey('0', QStringLiteral("cmdZero"));
    cmdA = characterKey('A', QStringLiteral("cmdA"));
    cmdB = characterKey('B', QStringLiteral("cmdB"));
    cmdC = characterKey('C', QStringLiteral("cmdC"));
    cmdD = characterKey('D', QStringLiteral("cmdD"));
    cmdStar = characterKey('*', QStringLiteral("cmdStar"));
    cmdStar->setIcon(starIcon());
    cmdPound = characterKey('#', QStringLiteral("cmdPound"));

    auto command = [this](const QString& caption, const QString& name, void (frmKeyPad::*handler)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    cmdOK = command(QStringLiteral("OK"), QStringLiteral("cmdOK"), &frmKeyPad::cmdOK_Click);
    cmdCancel = command(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), &frmKeyPad::cmdCancel_Click);
    cmdClear = command(QStringLiteral("Clear"), QStringLiteral("cmdClear"), &frmKeyPad::cmdClear_Click);
    cmdDelay = command(QStringLiteral("Delay"), QStringLiteral("cmdDelay"), &frmKeyPad::cmdDelay_Click);
    cmdOK->setDefault(true);

    // Telephone order: 1 2 3 A / 4 5 6 B / 7 8 9 C / * 0 # D, heading above, display below,
    // OK, Cancel, Clear and Delay in a column to the right.
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblHeading, 0, 0, 1, 4);
    const std::array<std::array<QPushButton*, 4>, 4> pad{{{cmdOne, cmdTwo, cmdThree, cmdA},
                                                          {cmdFour, cmdFive, cmdSix, cmdB},
                                                          {cmdSeven, cmdEight, cmdNine, cmdC},
                                                          {cmdStar, cmdZero, cmdPound, cmdD}}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid->addWidget(pad[r][c], r + 1, c);
    grid->addWidget(lblDisplay, 5, 0, 1, 4);
    grid->addWidget(cmdOK, 1, 5);
    grid->addWidget(cmdCancel, 2, 5);
    grid->addWidget(cmdClear, 3, 5);
    grid->addWidget(cmdDelay, 4, 5);
    grid->setColumnMinimumWidth(4, 12);
    // The keypad keeps one size: a key a mode leaves out keeps its place empty, and the window
    // cannot be dragged smaller or larger than its keys.
    for (QPushButton* key : {cmdA, cmdB, cmdC, cmdD, cmdStar, cmdPound, cmdDelay}) {
        QSizePolicy policy = key->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        key->setSizePolicy(policy);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmKeyPad::Timer1_Timer);

    AttachHelpKey(this, kHelpKeyPad);
}

QPushButton* frmKeyPad::characterKey(QChar c, const QString& name)
{
    auto* button = new QPushButton(QString(c), this);
    button->setObjectName(name);
    // Not auto-default, so Enter still presses OK while one of these keys has focus.
    button->setAutoDefault(false);
    button->setMinimumSize(44, 34);
    connect(button, &QPushButton::clicked, this, [this, c] { CharacterKey_Click(c); });
    return button;
}

void frmKeyPad::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show that exec causes resets the entry; a spontaneous show, such as restoring the
    // window from minimised, keeps the entry in progress.
    if (!event->spontaneous())
        Form_Activate();
}

void frmKeyPad::Form_Activate()
{
    KeysArmed = false;
    FirstKey = true;
    // The timer repeats and keeps setting KeysArmed until finish stops it; only its first timeout
    // changes anything.
    Timer1->start(ArmingIntervalMs);
    LastWasDelay = false;
    EntryAccepted = false;

    const KeyPadRequestState& request = keyPadRequest();
    // A mode with no key set (nullopt) leaves the visibility from the previous showing as it was.
    if (const std::optional<KeyPadKeySet> keys = KeyPadKeysForMode(request.KeyPadMode)) {
        cmdA->setVisible(keys->a);
        cmdB->setVisible(keys->b);
        cmdC->setVisible(keys->c);
        cmdD->setVisible(keys->d);
        cmdStar->setVisible(keys->star);
        cmdPound->setVisible(keys->pound);
        cmdDelay->setVisible(keys->delay);
    }
    lblHeading->setText(request.KeyPadHeading);
    lblDisplay->setText(request.KeyPadInitial);
    // Kept so that Cancel, Esc and the close box can put the initial text back, since the caller
    // reads the display whatever the outcome.
    OriginalText = request.KeyPadInitial;
    cmdOK->setFocus();
}

void frmKeyPad::Timer1_Timer() { KeysArmed = true; }

void frmKeyPad::CharacterKey_Click(QChar c)
{
    if (!KeysArmed)
        return;
    // The first key replaces the initial text instead of appending to it. After that, keys append
    // up to KeyPadMaxLen; for example, with a limit of 4 and "1234" shown, a fifth key only beeps.
    if (FirstKey) {
        lblDisplay->setText(QString(c));
        FirstKey = false;
    } else if (lblDisplay->text().size() < keyPadRequest().KeyPadMaxLen) {
        lblDisplay->setText(lblDisplay->text() + c);
    } else {
        platform::beep();
    }
    // Any character ends a run of delays, so a later comma is allowed again.
    LastWasDelay = false;
}

void frmKeyPad::cmdDelay_Click()
{
    if (!KeysArmed)
        return;
    if (FirstKey) {
        lblDisplay->setText(QStringLiteral(","));
        FirstKey = false;
        LastWasDelay = true;
    } else if (LastWasDelay) {
        platform::msgBox(QStringLiteral("Error, One delay entry only."), platform::MsgButtons::OK,
                         platform::MsgIcon::Exclamation, QStringLiteral("Autopatch Delay"));
    } else if (lblDisplay->text().size() < keyPadRequest().KeyPadMaxLen) {
        lblDisplay->setText(lblDisplay->text() + ',');
        LastWasDelay = true;
    }
}

void frmKeyPad::cmdClear_Click()
{
    // Clearing leaves FirstKey and LastWasDelay as they were.
    if (KeysArmed)
        lblDisplay->clear();
}

void frmKeyPad::cmdCancel_Click()
{
    if (!KeysArmed)
        return;
    lblDisplay->setText(OriginalText);
    finish(false);
}

void frmKeyPad::cmdOK_Click()
{
    if (!KeysArmed)
        return;
    const QString entry = lblDisplay->text();
    // An empty entry skips the check and is accepted as it stands.
    if (!entry.isEmpty()) {
        const KeyPadVerdict verdict = KeyPadCheckEntry(keyPadRequest().KeyPadCheck, entry);
        if (!verdict.pass) {
            // A failing verdict with no message keeps the keypad open without saying why.
            if (!verdict.message.isEmpty())
                platform::msgBox(verdict.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, verdict.title);
            return;
        }
    }
    finish(true);
}

void frmKeyPad::reject()
{
    // Unlike Cancel, this does not wait for KeysArmed, so Esc works during the arming interval as
    // well.
    if (!isVisible())
        return;
    lblDisplay->setText(OriginalText);
    finish(false);
}

void frmKeyPad::finish(bool accepted)
{
    EntryAccepted = accepted;
    // Stopped here so that the next Form_Activate starts a full arming interval with KeysArmed
    // false.
    Timer1->stop();
    // done ends exec and hides the dialog without deleting it, so the service can show the same
    // object again.
    QDialog::done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

KeyPadDialogService::KeyPadDialogService() = default;
KeyPadDialogService::~KeyPadDialogService() = default;

KeyPadResult KeyPadDialogService::GetKeyPadEntry(const KeyPadRequest& request)
{
    KeyPadRequestState& state = keyPadRequest();
    state.KeyPadMode = request.mode;
    state.KeyPadMaxLen = request.maxLen;
    state.KeyPadHeading = request.heading;
    state.KeyPadInitial = request.initial;
    state.KeyPadCheck = request.check;
    // Created without a parent, then sized and centred only this once; later requests reuse its
    // position and its last key layout.
    if (!dialog_) {
        dialog_ = std::make_unique<frmKeyPad>();
        dialog_->adjustSize();
        platform::widgets::CentreWindow(*dialog_);
    }
    dialog_->exec();
    // Read after exec returns; on a cancel the display holds the restored initial text and the
    // flag is false.
    return {dialog_->lblDisplay->text(), dialog_->EntryAccepted};
}

} // namespace quillon
