/*
 * Builds the modal About window: the receiver picture and product text sit beside the editor and
 * firmware version labels, with Data Dump, System Info and OK buttons below. Form_Activate
 * refreshes the labels and the Data Dump button's visibility from shared globals, both at
 * construction and on each showing. Closing by any route clears ShowDataDump, so that flag must be
 * set again before the next opening for the button to appear. Data Dump calls MakeContact first
 * and opens the dump window only when that call succeeds.
 */
#include "merrowedit/windows/frmAbout.h"

#include "merrowedit/data/Messages.h"
#include "merrowedit/data/Settings.h"
#include "merrowedit/windows/ImageList.h"
#include "platform/Services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace merrow {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    // No caption of its own; the window system would show the executable's name for an empty
    // title, so it carries the program's name.
    setWindowTitle(QStringLiteral("Merrow"));
    setModal(true);
    picture = new QLabel(this);
    picture->setPixmap(ReceiverPicture());
    auto* product = new QLabel(QStringLiteral("SAME Digital Weather Receiver"), this);
    auto* maker = new QLabel(QStringLiteral("Merrow"), this);
    QFont big = maker->font();
    // The maker's name is 1.6 times the label's own font size; for example, 9 pt becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    maker->setFont(big);
    Label1 = new QLabel(this);
    Label3 = new QLabel(this);
    cmdDump = new QPushButton(QStringLiteral("Data Dump"), this);
    cmdSysInfo = new QPushButton(QStringLiteral("System Info"), this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setDefault(true);

    auto* text = new QVBoxLayout;
    text->addWidget(maker);
    text->addWidget(product);
    text->addSpacing(8);
    text->addWidget(Label1);
    text->addWidget(Label3);
    text->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(text);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDump);
    buttons->addStretch(1);
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(cmdDump, &QPushButton::clicked, this, &frmAbout::cmdDump_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    // Filling the labels here gives the first layout its real text widths; showEvent repeats this
    // so that versions changed after construction show too.
    Form_Activate();
}

void frmAbout::showEvent(QShowEvent* event)
{
    Form_Activate();
    QDialog::showEvent(event);
}

void frmAbout::Form_Activate()
{
    cmdDump->setVisible(ShowDataDump);
    Label1->setText(QStringLiteral("Windows Editor Version ") + EditorVersion);
    Label3->setText(QStringLiteral("Receiver Firmware Version ") + ReceiverVersion);
}

void frmAbout::cmdDump_Click()
{
    // MakeContact and ShowDataDumpWindow are callables that may be unset; an unset MakeContact
    // makes the button do nothing, and an unset dump window is skipped after a good contact.
    if (!MakeContact)
        return;
    if (MakeContact()) {
        if (ShowDataDumpWindow)
            ShowDataDumpWindow();
    } else {
        platform::msgBox(QStringLiteral("Serial Connection Fail..."), platform::MsgButtons::OK,
                         platform::MsgIcon::Exclamation, kProductTitle);
    }
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The message appears only when the system information tool could not be started.
    if (platform::startSystemInformation())
        return;
    platform::msgBox(QStringLiteral("System Information Is Unavailable At This Time"), platform::MsgButtons::OK,
                     platform::MsgIcon::None, kProductTitle);
}

void frmAbout::done(int result)
{
    // The Data Dump button is offered for one opening only.
    ShowDataDump = false;
    QDialog::done(result);
}

} // namespace merrow
