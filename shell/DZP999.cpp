/*
 * The workstation settings dialog and the start-up check that uses it. The constructor fills the
 * fixed choices (no sign pad port or COM 1 to 32, encoder numbers 00 to 12) and ties the
 * business-place combo to the building combo. FormCreate loads the current settings into the
 * combos and marks each one as confirmed or unconfirmed, and bbtOKClick writes the chosen values
 * back to the settings file. CheckWorkstationSettings opens the dialog only when the loaded
 * settings are not valid, and reads them again after OK.
 */
#include "DZP999.h"

#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "platform/Colors.h"
#include "ui_DZP999.h"

#include <QScopeGuard>

namespace {

void showState(QLabel *label, bool confirmed, const QString &what)
{
    // Produces "* <what>" followed by the confirmed or unconfirmed word. The colour goes through a
    // copy of the label's palette, which is set back so that only WindowText changes.
    label->setText(QStringLiteral("* ") + what +
                   (confirmed ? QStringLiteral(" 확정") : QStringLiteral(" 미확정")));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ToQColor(confirmed ? clBlue : clRed));
    label->setPalette(p);
}

// Selects the entry whose text is `name`, letter case ignored; none when absent.
bool selectText(QComboBox *combo, const QString &name)
{
    // Qt::MatchFixedString compares the whole text and ignores case. An empty name skips the
    // search, so index -1 clears the selection instead of matching anything.
    const int i = name.isEmpty() ? -1 : combo->findText(name, Qt::MatchFixedString);
    combo->setCurrentIndex(i);
    return i >= 0;
}

} // namespace

TfrmDZP999::TfrmDZP999(QWidget *parent) : TfrmZZH000(parent), m_ui(new Ui::TfrmDZP999)
{
    m_ui->setupUi(panMain);
    setWindowTitle(QStringLiteral("객실관리 환경설정"));
    resize(552, 235);

    // Index and value line up: index 0 is the no-port entry with value "0", and index n is "COM n"
    // with value n. FormCreate relies on this when it uses the port number as the index.
    QStringList ports{QStringLiteral("없 음")}, portValues{QStringLiteral("0")};
    for (int i = 1; i <= 32; ++i) {
        ports << QStringLiteral("COM %1").arg(i);
        portValues << QString::number(i);
    }
    m_ui->cboSignPadPort->setEntries(ports, portValues);
    QStringList encoders;
    // Gives "00" to "12", padded to two digits. Text and value are the same, so bbtOKClick can
    // write currentText.
    for (int i = 0; i <= 12; ++i)
        encoders << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    m_ui->cboRfencNo->setEntries(encoders, encoders);

    // m_filling silences this handler while FormCreate fills the business-place list, because each
    // inserted entry can move the current index. FormCreate refills the building list once,
    // explicitly, afterwards.
    connect(m_ui->cboUpjang, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            RunAction([this] { cboUpjangChange(); });
    });
}

TfrmDZP999::~TfrmDZP999() = default;

void TfrmDZP999::cboUpjangChange()
{
    FillDongCombo(m_ui->cboUpjang->value(), *m_ui->cboDong, false, false);
}

void TfrmDZP999::FormCreate()
{
    TfrmZZH000::FormCreate();
    {
        m_filling = true;
        // The guard resets the flag even when FillUpjangCombo throws. Otherwise later
        // business-place changes would no longer refill the buildings.
        auto filled = qScopeGuard([this] { m_filling = false; });
        FillUpjangCombo(*m_ui->cboUpjang, true, false);
    }
    m_ui->cboRfencNo->setValue(RfEncoderNo);

    // A code is selected only when it is one of the combo's values. Otherwise the combo keeps what
    // filling left, and the label shows unconfirmed.
    const bool upjangKnown = m_ui->cboUpjang->values().contains(CurUpjangCode);
    if (upjangKnown)
        m_ui->cboUpjang->setValue(CurUpjangCode);
    // The buildings always belong to the business place shown.
    cboUpjangChange();
    showState(m_ui->lblUpjang, upjangKnown, QStringLiteral("영업장코드"));

    // This is checked after the building list was refilled, so CurDongCode is tested against the
    // buildings of the business place shown.
    const bool dongKnown = m_ui->cboDong->values().contains(CurDongCode);
    if (dongKnown)
        m_ui->cboDong->setValue(CurDongCode);
    showState(m_ui->lblDong, dongKnown, QStringLiteral("동코드"));

    const QStringList printers = InstalledPrinterNames();
    m_ui->cboBillPrinter->setEntries(printers, printers);
    m_ui->cboLaserPrinter->setEntries(printers, printers);
    showState(m_ui->lblBillPrinter, selectText(m_ui->cboBillPrinter, ReceiptPrinterName),
              QStringLiteral("영수증프린터"));
    showState(m_ui->lblLaserPrinter, selectText(m_ui->cboLaserPrinter, LaserPrinterName),
              QStringLiteral("리포트프린터"));

    // For example, SignPadPort 3 finds "3" and selects index 3 ("COM 3"). SignPadPort 0 selects
    // the no-port entry and counts as confirmed. SignPadPort 40 is absent, so the combo selects
    // index -1 and shows unconfirmed.
    const bool portKnown = m_ui->cboSignPadPort->values().contains(QString::number(SignPadPort));
    m_ui->cboSignPadPort->setCurrentIndex(portKnown ? SignPadPort : -1);
    showState(m_ui->lblSignPadPort, portKnown, QStringLiteral("사인패드포트"));

    // The combos are only disabled. OK still writes the values they show.
    if (!ChangeDongAllowed) {
        m_ui->cboUpjang->setEnabled(false);
        m_ui->cboDong->setEnabled(false);
    }
}

void TfrmDZP999::bbtOKClick()
{
    // The base handler runs first, and anything it throws stops the write.
    TfrmZZH000::bbtOKClick();
    // Both a business place and a building must be chosen; otherwise nothing is written and OK
    // ends by throwing.
    if (m_ui->cboUpjang->currentIndex() < 0 || m_ui->cboDong->currentIndex() < 0)
        throw EAbort();
    // No selection is stored as "0", the same value as the no-port entry.
    const QString port =
        m_ui->cboSignPadPort->currentIndex() < 0 ? QStringLiteral("0") : m_ui->cboSignPadPort->value();
    // The && chain stops at the first failed write. Keys written before it keep their new values,
    // and the later keys keep their old ones.
    const bool written =
        WriteIniString(QStringLiteral("ENV"), QStringLiteral("UPJANG"), m_ui->cboUpjang->value()) &&
        WriteIniString(QStringLiteral("ENV"), QStringLiteral("DONG"), m_ui->cboDong->value()) &&
        WriteIniString(QStringLiteral("ENV"), QStringLiteral("RFEncNo"), m_ui->cboRfencNo->currentText()) &&
        WriteIniString(QStringLiteral("PRT"), QStringLiteral("TSP800"),
                       m_ui->cboBillPrinter->currentText()) &&
        WriteIniString(QStringLiteral("PRT"), QStringLiteral("LASER"),
                       m_ui->cboLaserPrinter->currentText()) &&
        WriteIniString(QStringLiteral("PAD"), QStringLiteral("SIGNPADPORT"), port);
    if (!written)
        throw EAppError(QStringLiteral("환경설정 파일을 저장하지 못했습니다.\r\r") + SettingsFilePath());
}

bool CheckWorkstationSettings()
{
    LoadWorkstationSettings();
    if (AreSettingsValid())
        return true;
    TfrmDZP999 dialog;
    // Cancelling the dialog means the settings stay invalid, and the caller ends the program.
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // After OK the file holds the new values, and they are read again so the running program uses
    // them.
    ReadWorkstationSettings();
    return true;
}
