/*
 * Lists the members whose contracts in force reserve one room. The constructor sets up the
 * room-number edit, three grid columns and the query, then fills in the room passed by the caller
 * without searching. bbtSearchClick refuses an empty room number and otherwise binds it and runs
 * the base search.
 */
#include "DAH120.h"

#include "app/base/AppStyle.h"
#include "app/base/MessageBoxes.h"
#include "app/base/RefuseField.h"
#include "platform/Errors.h"
#include "platform/WControls.h"
#include "ui_DAH120.h"

TfrmDAH120::TfrmDAH120(QWidget *owner, const QString &roomNo) : TfrmDZP001(owner), m_ui(new Ui::TfrmDAH120)
{
    setObjectName(QStringLiteral("frmDAH120"));
    setWindowTitle(QStringLiteral("전용회원조회"));
    resize(520, 360);
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    edtRoomNo = m_ui->edtRoomNo;
    PlaceOnSearchPanel(criteria);
    rgrGrid->setColumnSpecs({
        QStringLiteral("회원번호;field=MEMBER_NO;width=100;align=center;footer=text"),
        QStringLiteral("회원성명;field=MEMBER_NAME;width=100"),
        QStringLiteral("회원정보;field=MEMBER_INFO;width=260"),
    });
    // The member number is shown with dashes, so 1234567890 appears as 12-345678-90.
    rgrGrid->column(0).setDisplayFormat(QStringLiteral("99-999999-99;0;"));
    rgrGrid->setFooterVisible(true);
    // Only contracts with no CANCEL_DATE count, and the member is taken from application sequence
    // 00 of each contract.
    qryQuery.setSql(QStringLiteral("SELECT B.MEMBER_NO, C.MEMBER_NAME, C.MEMBER_INFO"
                                   "  FROM AA010MS A, BA020MS B, BB010VE C"
                                   " WHERE A.EXCLUSIVE_ROOM_NO = :AROOM_NO"
                                   "   AND A.CANCEL_DATE       IS NULL"
                                   "   AND A.APPLICATION_NO = B.APPLICATION_NO AND B.APPLICATION_SEQ = '00'"
                                   "   AND B.MEMBER_NO = C.MEMBER_NO"
                                   " ORDER BY B.MEMBER_NO"));
    edtRoomNo->setText(roomNo);
}

TfrmDAH120::~TfrmDAH120() = default;

void TfrmDAH120::FormCreate()
{
    TfrmDZP001::FormCreate();
}

void TfrmDAH120::bbtSearchClick()
{
    if (edtRoomNo->text().isEmpty()) {
        // RefuseField is given the edit and the message, and the thrown EAbort ends the click
        // before anything is bound or queried.
        RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    qryQuery.bind(u"AROOM_NO", edtRoomNo->text());
    TfrmDZP001::bbtSearchClick();
}
