#pragma once
// The transmitter picker: a state, a frequency filter and one transmitter of that state. It hands
// its choice back through transmitterChosen(); the county window then lists that transmitter's
// counties. Created once and hidden; left without OK, it shows and stores again the state and
// frequency filter it opened with.
#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace merrow {

class frmEnterFIP : public QDialog {
    Q_OBJECT

public:
    explicit frmEnterFIP(QWidget* parent = nullptr);

    QComboBox* cmbState = nullptr;
    QComboBox* cmbLimit = nullptr;
    QListWidget* lstCounty = nullptr;   // the transmitters of the chosen state
    std::array<QLabel*, 4> lblInstruction{};
    QLabel* picture = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void FillStateCombo();
    void FillFrequencyCombo();
    // Reads the state's file and lists its transmitters; false (with a message) when the file
    // cannot be read.
    bool LoadStateTransmitters(int stateIndex);
    // Highlights the saved transmitter (TransmitterLocation) when the list holds it, so the saved
    // choice shows when the picker opens.
    void SelectStoredCounties();
    // Highlights the transmitter whose key matches (blanks and letter case aside); none when no
    // item does.
    void Highlight(const QString& transmitter);
    // StateID and FrequencyListingFilter set to these, shown in the boxes, and that state's
    // transmitters listed again; false (nothing done) when they are already the ones shown.
    bool ShowStateAndFilter(std::int16_t state, std::int16_t filter);
    // False when no transmitter is highlighted; otherwise TransmitterLocation is the chosen one and
    // transmitterChosen() has been sent.
    bool StoreFips();

    void Form_Activate();
    void cmbState_Click();
    void cmbLimit_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // OK (Accepted) keeps the state and filter chosen here; any other way out puts back the
    // ones, and the highlight, the window opened with.
    void done(int result) override;

signals:
    // The state list text and the transmitter key just chosen with OK.
    void transmitterChosen(const QString& state, const QString& transmitter);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Opened {
        bool taken = false;   // the window is open
        std::int16_t state = 0;
        std::int16_t filter = 0;
        QString highlighted;
    };
    Opened opened_;
};

} // namespace merrow
