/*
 * The screen that edits one business place's control record. It shows the read-only business date
 * and three Y/N switches, and writes them through PR_DXI010_01. The place criterion starts at the
 * workstation's place, and picking another place searches it at once. A search first checks that
 * the typed code names a known place. A save refuses any switch that is not Y or N, and refuses a
 * place other than the workstation's unless the operator is an administrator.
 */
#include "DXI010.h"

#include "app/base/Dispatch.h"
#include "app/base/FieldKeys.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/PanelKit.h"
#include "app/forms/PickerButton.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDXI010::TfrmDXI010(QWidget *parent) : TfrmDZI010(parent)
{
    setObjectName(QStringLiteral("frmDXI010"));
    setWindowTitle(QStringLiteral("호텔별 특성관리"));
    // The record can be created when the searched place has none yet.
    AllowNew = true;

    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    const PanelKit::CodeRow place = PanelKit::AddPlaceRow(row, true);
    edtUpjang = place.edit;
    sbtSearchUpjang = place.button;
    wlbUpjang = place.name;
    wlbUpjang->setObjectName(QStringLiteral("wlbUpjang"));
    wlbUpjang->setBorderStyle(TwLabel::Single);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
    // a place chosen is searched at once
    const auto pickPlace = [this](QString &code, QString &name) {
        // The picker only opens while the screen is in search mode; once a record is being edited,
        // it returns false and changes nothing.
        return isSearchMode() && PickUpjang(code, name, true);
    };
    // The second callback runs a search as soon as a place is picked, and RunAction wraps that
    // search the way a button action is run.
    WirePicker({sbtSearchUpjang, edtUpjang, wlbUpjang, pickPlace, [this] { bbtSearchClick(); }, false},
               [](const std::function<void()> &f) { RunAction(f); });

    // the record's panel stays centred in the work area
    auto *outer = new QGridLayout(panMain);
    panTask = new QFrame(panMain);
    panTask->setObjectName(QStringLiteral("panTask"));
    panTask->setFrameShape(QFrame::StyledPanel);
    // Rows and columns 0 and 2 take all the stretch, leaving panTask at its natural size in cell
    // (1,1).
    outer->addWidget(panTask, 1, 1);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);
    auto *grid = new QGridLayout(panTask);
    auto addLine = [&](int r, const QString &caption, QWidget *field) {
        grid->addWidget(new QLabel(caption, panTask), r, 0);
        grid->addWidget(field, r, 1);
    };
    wLabel7 = new TwLabel(panTask);
    wLabel7->setObjectName(QStringLiteral("wLabel7"));
    // The hint names the query column the label shows; the same applies to each switch's hint in
    // yn below.
    wLabel7->setHint(QStringLiteral("TASK_DATE"));
    wLabel7->setBorderStyle(TwLabel::Single);
    wLabel7->setMinimumWidth(90);
    addLine(0, QStringLiteral("  영 업 일 자"), wLabel7);
    auto yn = [&](const char *name, const char *column) {
        auto *e = new TwEdit(panTask);
        e->setObjectName(QLatin1String(name));
        e->setHint(QLatin1String(column));
        e->setMaxLength(1);
        e->setTag(FieldTag::YesNo); // "Y" or "N", upper case
        e->setMaximumWidth(40);
        return e;
    };
    edtDepositWindow = yn("edtDepositWindow", "DEPOSIT_WINDOW_SW");
    edtRViewForcasingUseYN = yn("edtRViewForcasingUseYN", "RVIEW_FORCASTING_USE_YN");
    edtMemberShipHotel = yn("edtMemberShipHotel", "MEMBERSHIP_HOTEL");
    addLine(1, QStringLiteral("* 선수금입금창 자동열기"), edtDepositWindow);
    addLine(2, QStringLiteral("* 예약포캐스팅 객실전망 사용여부"), edtRViewForcasingUseYN);
    addLine(3, QStringLiteral("* 회원제 호텔여부"), edtMemberShipHotel);

    auto *warning = new QLabel(
        QStringLiteral("* 운영중인 영업장의 데이타를 변경시 심각한 결과를 초래할 수 있습니다."), panButtons);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setStyleSheet(QStringLiteral("color: red;"));
    // Index 0 puts the warning to the left of the screen's buttons.
    buttonRow()->insertWidget(0, warning);

    // TASK_DATE is stored as YYYYMMDD and shown as YYYY-MM-DD; for example, 20240105 is shown as
    // 2024-01-05.
    qryQuery.setSql(
        QStringLiteral("SELECT  TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') AS TASK_DATE,"
                       "        DEPOSIT_WINDOW_SW, RVIEW_FORCASTING_USE_YN, MEMBERSHIP_HOTEL"
                       " FROM    DZ010MS"
                       " WHERE   UPJANG_CODE = :AUPJANG_CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DXI010_01"));
}

void TfrmDXI010::FormCreate()
{
    TfrmDZI010::FormCreate();
    // The workstation's place is the starting criterion, so a search works without a pick.
    edtUpjang->setText(CurUpjangCode);
    wlbUpjang->setText(GetUpjangName(CurUpjangCode, true));
}

void TfrmDXI010::bbtSearchClick()
{
    const QString upjang = edtUpjang->text().trimmed();
    // EAbort ends the search after the refusal has been shown, so the base search never runs
    // without a place.
    if (upjang.isEmpty()) {
        RefuseField(edtUpjang, QStringLiteral("영업장코드을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    const QString name = GetUpjangName(upjang, true);
    // The name is shown before it is checked, so an unknown code clears the label rather than
    // leaving the previous place's name there.
    wlbUpjang->setText(name);
    if (name.isEmpty()) {
        RefuseField(edtUpjang, QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    qryQuery.bind(u"AUPJANG_CODE", upjang);
    TfrmDZI010::bbtSearchClick();
}

// Asked after the password: only an administrator changes another place than the
// workstation's.
bool TfrmDXI010::CheckRecord()
{
    // The comparison is exact after trimming, so an empty switch is refused, and so is any value
    // other than Y or N.
    for (TwEdit *e : {edtDepositWindow, edtRViewForcasingUseYN, edtMemberShipHotel}) {
        const QString v = e->text().trimmed();
        if (v != u"Y" && v != u"N")
            return RefuseField(e, QStringLiteral("Y 또는 N을 입력하여 주십시요."));
    }
    // The place compared is whatever is typed in the criterion at check time.
    if (edtUpjang->text().trimmed() != CurUpjangCode && !OperatorIsAdmin)
        return RefuseField(edtUpjang, QStringLiteral("다른 영업장의 특성은 관리자만 변경할 수 있습니다."));
    return true;
}

void TfrmDXI010::bbtSaveClick()
{
    // The procedure's place comes from the criterion edit box, bound just before the base save
    // runs the procedure.
    prcDProc.bind(u"AUPJANG_CODE", edtUpjang->text().trimmed());
    TfrmDZI010::bbtSaveClick();
}
