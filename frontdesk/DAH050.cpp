/*
 * Runs the popup that changes which room of an in-house group is the main room. The constructor
 * builds a read-only grid of the group's rooms, with a tickable MAIN_YN column, and prepares the
 * query; the first window activation then runs the search. The search finds the stay of the room
 * number shown, binds its keys and lists every room of the same MASTER_NO that has not checked
 * out, flagged rows first. Clicks keep at most one other row ticked. OK needs a ticked row other
 * than the first and the operator's password, then runs PR_DAH050_01 inside SavePopupChanges.
 * ShowChangeMainRoom runs the popup modally and returns the chosen room number.
 */
#include "DAH050.h"

#include "common/PopupSave.h"

#include "app/base/AppStyle.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "app/forms/GridFields.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DAH050.h"

#include <QVBoxLayout>

TfrmDAH050::TfrmDAH050(QWidget *owner, const QString &roomNo) : TfrmZZH010(owner), m_ui(new Ui::TfrmDAH050)
{
    setObjectName(QStringLiteral("frmDAH050"));
    setWindowTitle(QStringLiteral("메인객실변경"));
    resize(860, 380);
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panCriteria);
    wlbRoomNo = m_ui->wlbRoomNo;
    wlbGuestName = m_ui->wlbGuestName;
    rgrGrid = m_ui->rgrGrid;

    stbMessage = new TStatusBar(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setPanelAlignment(0, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    frameLayout()->addWidget(stbMessage);

    rgrGrid->setColumnSpecs({
        QStringLiteral("영업장코드;field=UPJANG_CODE;hidden;readonly"),
        QStringLiteral("예약번호;field=RSV_NO;hidden;readonly"),
        QStringLiteral("관리번호;field=MANAGE_NO;hidden;readonly"),
        QStringLiteral("객실번호;field=ROOM_NO;width=70;readonly;align=center;footer=count"),
        QStringLiteral("투숙객명;field=GUEST_NAME;width=110;readonly"),
        QStringLiteral("객실유형;field=ROOM_TYPE;width=60;readonly;align=center"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=85;readonly;align=center"),
        QStringLiteral("박수;field=NIGHTS;width=40;readonly;align=right"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=85;readonly;align=center"),
        QStringLiteral("회원번호;field=MEMBER_NO;width=95;readonly;align=center"),
        QStringLiteral("회원명;field=MEMBER_NAME;width=90;readonly"),
        QStringLiteral("메인객실;field=MAIN_YN;width=65;check=Y/N;align=center"),
        QStringLiteral("Master_No;field=MASTER_NO;hidden;readonly"),
    });
    // Both dates are eight-digit text, as the query's TO_DATE 'YYYYMMDD' conversions show; the
    // display mask groups them with dashes.
    for (QStringView field : {u"CHECKIN_DATE", u"CHECKOUT_DATE"})
        rgrGrid->column(GridColumn(*rgrGrid, field)).setDisplayFormat(QStringLiteral("9999-99-99;0;"));
    rgrGrid->setFooterVisible(true);
    rgrGrid->setOptions(rgrGrid->options() | TCustomRealGrid::wgoEditing |
                        TCustomRealGrid::wgoAlwaysShowSelection);
    // Editing is on only for the MAIN_YN tick. With no inserting or deleting, the grid keeps
    // exactly the queried rows, and OK relies on row 0 still being the original main room.
    rgrGrid->setOption(TCustomRealGrid::wgoInserting, false);
    rgrGrid->setOption(TCustomRealGrid::wgoDeleting, false);
    rgrGrid->OnClick = [this] { rgrGridClick(); };
    // A Space key release runs the same single-tick rule as a click, so ticking from the keyboard
    // also clears the other rows.
    rgrGrid->OnKeyUp = [this](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space)
            rgrGridClick();
    };

    // NIGHTS is checkout minus checkin as dates. The inner select turns the clicked stay into its
    // MASTER_NO, so the outer select returns the whole group. OUT_YN = 'N' drops departed rooms,
    // and MAIN_YN DESC puts the 'Y' row first. AMANAGE_NO is bound as text and cast to a number.
    qryQuery.setSql(QStringLiteral(
        "SELECT  UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
        "        TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
        "        CHECKOUT_DATE, MEMBER_NO,"
        "        (SELECT M.MEMBER_NAME FROM BB010MS M WHERE M.MEMBER_NO = A.MEMBER_NO) AS MEMBER_NAME,"
        "        MAIN_YN, MASTER_NO"
        " FROM    DA010MS A"
        " WHERE   UPJANG_CODE = :AUPJANG_CODE"
        " AND     MASTER_NO   = (SELECT  MASTER_NO"
        "                        FROM    DA010MS"
        "                        WHERE   UPJANG_CODE = :AUPJANG_CODE"
        "                        AND     RSV_NO      = :ARSV_NO"
        "                        AND     MANAGE_NO   = CAST(:AMANAGE_NO AS NUMERIC))"
        " AND     OUT_YN = 'N'"
        " ORDER BY MAIN_YN DESC, ROOM_NO"));
    wlbRoomNo->setText(roomNo);
}

TfrmDAH050::~TfrmDAH050() = default;

void TfrmDAH050::FormCreate()
{
    TfrmZZH010::FormCreate();
    ApplyFormStyle(this);
    stbMessage->setPanelText(0, programId());
}

// The group is listed when the popup first comes up; later activations follow its own
// dialogs and must keep the clerk's tick.
bool TfrmDAH050::event(QEvent *e)
{
    const bool result = TfrmZZH010::event(e);
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TfrmDAH050::bbtSearchClick()
{
    TfrmZZH010::bbtSearchClick();
    // Clearing before the lookup means a failed lookup leaves an empty grid and no guest name, not
    // the previous group.
    rgrGrid->clearRows();
    wlbGuestName->clear();
    QString upjang, rsvNo, manageNo, guestName;
    // The lookup fills the upjang, reservation, manage number and guest name from the room number.
    // If it fails, the search shows the error and stops with EAbort.
    if (!FindInHouseStayAnyUpjang(wlbRoomNo->text(), upjang, rsvNo, manageNo, guestName)) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    }
    wlbGuestName->setText(guestName);
    qryQuery.bind(u"AUPJANG_CODE", upjang);
    qryQuery.bind(u"ARSV_NO", rsvNo);
    qryQuery.bind(u"AMANAGE_NO", manageNo);
    FillGridByField(*rgrGrid, qryQuery);
}

// One main room: whatever the clerk clicks keeps its flag, every other row loses it.
void TfrmDAH050::rgrGridClick()
{
    // Only the clicked row is left alone, so whatever the click did to its tick stands. Any other
    // row whose value is not "N" is reset to "N".
    const int current = rgrGrid->row();
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (r != current && GridCell(*rgrGrid, u"MAIN_YN", r) != u"N")
            SetGridCell(*rgrGrid, u"MAIN_YN", r, QStringLiteral("N"));
}

void TfrmDAH050::bbtOKClick()
{
    TfrmZZH010::bbtOKClick();
    // Posting commits a tick still being edited, so the checks below read the value just set.
    rgrGrid->post();
    // the first row is the main room as it was
    const auto flagged = [this](int r) { return GridCell(*rgrGrid, u"MAIN_YN", r) == u"Y"; };
    if (rgrGrid->rowCount() > 0 && flagged(0))
        RefuseField(rgrGrid, QStringLiteral("메인객실이 변경되지 않았습니다."));
    int chosen = -1;
    // The scan starts at row 1 and the first ticked row wins. For example, with ticks [Y, N, Y], a
    // click on row 2 clears row 0, giving [N, N, Y] and chosen = 2.
    for (int r = 1; r < rgrGrid->rowCount() && chosen < 0; ++r)
        if (flagged(r))
            chosen = r;
    // The popup stops here if no row after the first is ticked, or if the original main row is
    // still ticked.
    if (chosen < 0 || flagged(0)) {
        ShowErrorDialog(QStringLiteral("메인객실이 선택되지 않았습니다."));
        throw EAbort();
    }
    // A declined password ends OK with EAbort and shows no message here.
    if (!ConfirmOperatorPassword(programId(), true))
        throw EAbort();
    const auto cell = [this](QStringView field, int r) { return GridCell(*rgrGrid, field, r); };
    // The room number is kept before the save, so GetNewMainRoomNo can return it once the popup is
    // accepted.
    m_newMainRoomNo = cell(u"ROOM_NO", chosen);
    SavePopupChanges(this, [&] {
        // The procedure gets the chosen row's keys and MASTER_NO as the new main room, and row 0's
        // keys as the original main room; ATRANS_YN is always "N".
        ExecPopupProc(QStringLiteral("PR_DAH050_01"),
                      {{QStringLiteral("AMASTER_NO"), cell(u"MASTER_NO", chosen)},
                       {QStringLiteral("AUPJANG_CODE"), cell(u"UPJANG_CODE", chosen)},
                       {QStringLiteral("ARSV_NO"), cell(u"RSV_NO", chosen)},
                       {QStringLiteral("AMANAGE_NO"), cell(u"MANAGE_NO", chosen)},
                       {QStringLiteral("AROOM_NO"), m_newMainRoomNo},
                       {QStringLiteral("AORI_MAIN_UPJANG_CODE"), cell(u"UPJANG_CODE", 0)},
                       {QStringLiteral("AORI_MAIN_RSV_NO"), cell(u"RSV_NO", 0)},
                       {QStringLiteral("AORI_MAIN_MANAGE_NO"), cell(u"MANAGE_NO", 0)},
                       {QStringLiteral("ATRANS_YN"), QStringLiteral("N")}});
    });
}

bool ShowChangeMainRoom(const QString &roomNo, QString &newMainRoomNo)
{
    // The popup lives on the stack with no owner, and newMainRoomNo is written only when it is
    // accepted.
    TfrmDAH050 popup(nullptr, roomNo);
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    newMainRoomNo = popup.GetNewMainRoomNo();
    return true;
}
