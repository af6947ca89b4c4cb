/*
 * Copies one maid's room-maintenance record to up to three colleague maids. The constructor keeps
 * the record's key and builds the three colleague code fields. The first activation loads the
 * record into read-only labels and the remarks edit. OK checks the colleagues and asks for the
 * operator's password, then runs PR_DGH020_01 inside the popup save. OpenMaintenanceCopy shows the
 * popup modally and reports whether that save went through.
 */
#include "DGH020.h"

#include "HkStock.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/ZZD000.h"
#include "app/forms/CodeField.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "app/forms/PanelKit.h"
#include "app/forms/SaveRunner.h"
#include "common/PopupSave.h"
#include "platform/Errors.h"
#include "platform/WControls.h"
#include "ui_DGH020.h"

#include <QSet>

#include <algorithm>

// Times are hhmm, and a span past midnight wraps: 2330 to 0015 gives (15 - 1410 + 1440) % 1440 =
// 45. Equal times give 0, and a text shorter than four characters gives 0.
int ElapsedMinutes(const QString &from, const QString &to)
{
    if (from.size() < 4 || to.size() < 4)
        return 0;
    const int start = from.left(2).toInt() * 60 + from.mid(2, 2).toInt();
    const int end = to.left(2).toInt() * 60 + to.mid(2, 2).toInt();
    return (end - start + 1440) % 1440;
}

TfrmDGH020::TfrmDGH020(QWidget *owner, const QString &taskDate, const QString &upjang, const QString &maidNo,
                       const QString &roomNo, const QString &seqNo)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDGH020), m_taskDate(taskDate), m_upjang(upjang), m_maidNo(maidNo),
      m_roomNo(roomNo), m_seqNo(seqNo)
{
    // the password question names the log's program
    setObjectName(QStringLiteral("frmDGI020"));
    setWindowTitle(QStringLiteral("객실정비내역 복사"));
    resize(380, 380);
    m_ui->setupUi(panMain);
    // The copy only writes colleagues' records, so adding and deleting are hidden and disabled.
    for (QWidget *b : {static_cast<QWidget *>(bbtAdd), static_cast<QWidget *>(bbtDelete)}) {
        b->hide();
        b->setEnabled(false);
    }
    edtRemarks = m_ui->edtRemarks;
    // The maid lookup reads m_upjang when it runs, not when the field is built.
    const CodeSource maids = HkStock::maidSource([this] { return m_upjang; });
    // The colleague fields go on rows 6 to 8 of the field layout, with captions and hints numbered
    // 1 to 3.
    for (int i = 0; i < 3; ++i)
        m_maids[i] =
            PanelKit::PanelCodeField(m_ui->layFields, 6 + i, QStringLiteral("* 동료 메이드%1").arg(i + 1),
                                     QStringLiteral("Maid%1").arg(i + 1), 5, maids,
                                     {QStringLiteral("동료메이드%1의 메이드 번호").arg(i + 1)});
}

TfrmDGH020::~TfrmDGH020() = default;

bool TfrmDGH020::event(QEvent *e)
{
    const bool result = TfrmDZP000::event(e);
    // The record loads on the first activation only; later activations, such as after the password
    // dialog, keep the clerk's edits.
    if (e->type() == QEvent::WindowActivate && !m_loaded) {
        m_loaded = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TfrmDGH020::bbtSearchClick()
{
    TfrmDZP000::bbtSearchClick();
    // Aborts pass through unchanged. Any other failure disables OK, so a popup with no record
    // loaded cannot save, then shows the error and aborts.
    try {
        Query q(&frmZZD000->dbsDB);
        q.setSql(QStringLiteral(
            "SELECT A.TASK_DATE, A.MAID_NO, M.MAID_NAME, A.ROOM_NO, A.START_TIME, A.END_TIME,"
            "       A.ROOM_STAT, FN_GET_CODE_NAME('DA003', A.ROOM_STAT) AS ROOM_STAT_NAME, A.REMARKS"
            "  FROM DG020MS A"
            "  JOIN DZ040MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MAID_NO = A.MAID_NO"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE = :ATASK_DATE"
            "   AND A.MAID_NO = :AMAID_NO AND A.ROOM_NO = :AROOM_NO"
            "   AND A.SEQ_NO = CAST(:ASEQ_NO AS NUMERIC)"));
        q.bind(u"AUPJANG_CODE", m_upjang)
            .bind(u"ATASK_DATE", m_taskDate)
            .bind(u"AMAID_NO", m_maidNo)
            .bind(u"AROOM_NO", m_roomNo)
            .bind(u"ASEQ_NO", m_seqNo);
        q.open();
        if (q.isEmpty())
            throw EAppError(QStringLiteral("복사할 객실정비 자료가 없습니다."));
        const auto f = [&](const char16_t *name) { return q.fieldByName(name).asString(); };
        m_ui->wlbTaskDate->setText(FormatDate8(f(u"TASK_DATE")));
        m_ui->wlbYoil->setText(GetDayOfWeekText(f(u"TASK_DATE"), true));
        m_ui->wlbMaidNo->setText(f(u"MAID_NO"));
        m_ui->wlbMaidName->setText(f(u"MAID_NAME"));
        m_ui->wlbRoomNo->setText(f(u"ROOM_NO"));
        const QString start = f(u"START_TIME"), end = f(u"END_TIME");
        // Each hhmm time is shown as hh:mm, and the two are joined by " ~ ".
        m_ui->wlbTime->setText(start.left(2) + u':' + start.mid(2) + QStringLiteral(" ~ ") + end.left(2) +
                               u':' + end.mid(2));
        m_ui->wlbDuration->setText(QString::number(ElapsedMinutes(start, end)));
        m_ui->wlbRoomStat->setText(f(u"ROOM_STAT"));
        m_ui->wlbRoomStatName->setText(f(u"ROOM_STAT_NAME"));
        // The stored remark is cut to 25 characters before it is edited.
        edtRemarks->setText(f(u"REMARKS").left(25));
        edtRemarks->setFocus();
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        bbtOK->setEnabled(false);
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + SaveErrorText(e));
        throw EAbort();
    }
}

void TfrmDGH020::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    // At least one colleague is required; the refusal points at the first field.
    if (std::all_of(std::begin(m_maids), std::end(m_maids),
                    [](const CodeField *f) { return f->code().isEmpty(); })) {
        RefuseField(m_maids[0]->edit(), QStringLiteral("동료 메이드를 입력하여 주십시요"));
        throw EAbort();
    }
    // The set starts with the record's own maid, so naming her is refused with its own message,
    // while naming a colleague twice gets the duplicate message.
    QSet<QString> seen{m_maidNo};
    for (CodeField *f : m_maids) {
        if (f->code().isEmpty())
            continue;
        f->Exit();
        f->Check();
        // the record's own maid has it already; a colleague named twice would get it twice
        if (seen.contains(f->code())) {
            RefuseField(f->edit(), f->code() == m_maidNo
                                       ? QStringLiteral("원본 메이드는 동료 메이드로 입력할 수 없습니다.")
                                       : QStringLiteral("동료 메이드가 중복입력되었습니다."));
            throw EAbort();
        }
        seen.insert(f->code());
    }
    if (!ConfirmOperatorPassword(programId(), true))
        throw EAbort();
    SavePopupChanges(this, [this] {
        // An empty colleague field goes to the procedure as an empty code.
        ExecPopupProc(QStringLiteral("PR_DGH020_01"), {{QStringLiteral("ATASK_DATE"), m_taskDate},
                                                       {QStringLiteral("AUPJANG_CODE"), m_upjang},
                                                       {QStringLiteral("AMAID_NO"), m_maidNo},
                                                       {QStringLiteral("AROOM_NO"), m_roomNo},
                                                       {QStringLiteral("ASEQ_NO"), m_seqNo},
                                                       {QStringLiteral("AMAID_NO1"), m_maids[0]->code()},
                                                       {QStringLiteral("AMAID_NO2"), m_maids[1]->code()},
                                                       {QStringLiteral("AMAID_NO3"), m_maids[2]->code()},
                                                       {QStringLiteral("AREMARKS"), edtRemarks->text()}});
    });
    // Set only after the save returns; a failed save or refused check leaves the popup unaccepted.
    ModalResult = QDialog::Accepted;
}

bool OpenMaintenanceCopy(const QString &taskDate, const QString &upjang, const QString &maidNo,
                         const QString &roomNo, const QString &seqNo)
{
    // The popup has no owner window; the function returns true only when OK completed the save.
    TfrmDGH020 popup(nullptr, taskDate, upjang, maidNo, roomNo, seqNo);
    return RunModal(popup) == QDialog::Accepted;
}
