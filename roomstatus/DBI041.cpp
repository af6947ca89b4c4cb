/*
 * Lists the upcoming reservations matching a typed number; a double-click checks that the chosen
 * one belongs to the current business place and is not yet linked, then leaves its reservation
 * number and check-out date in KeyCard() and closes. The grid is read-only and only double-click
 * acts on it; the criteria widget built from the form file sits on the search panel.
 */
#include "DBI041.h"

#include "KeyCards.h"

#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "ui_DBI041.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmDBI041::TfrmDBI041(QWidget *parent) : TfrmZZI080(parent), m_ui(new Ui::TfrmDBI041)
{
    setObjectName(QStringLiteral("frmDBI041"));
    setWindowTitle(QStringLiteral("연결사용 예약번호 조회"));
    resize(720, 360);
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    // Rows can't be inserted or deleted, and every column is read-only.
    rgrGrid->setOption(wgoInserting, false);
    rgrGrid->setOption(wgoDeleting, false);
    rgrGrid->setColumnSpecs({
        QStringLiteral("영업장명;field=UPJANG_CODE;width=60;readonly;align=center"),
        QStringLiteral("예약번호;field=RSV_NO;width=90;readonly;align=center"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("투숙객명;field=GUEST_NAME;width=100;readonly"),
        QStringLiteral("예약참고사항;field=REMARKS;width=240;readonly"),
    });
    rgrGrid->OnDblClick = [this] { RunAction([this] { rgrGridDblClick(); }); };
    // Row-change and click handlers are replaced with no-ops, leaving double-click as the grid's
    // only action.
    rgrGrid->OnRowChange = [](int) {};
    rgrGrid->OnClick = [] {};

    auto *criteria = new QWidget;
    m_ui->setupUi(criteria);
    edtRsvNo = m_ui->edtRsvNo;
    edtRsvNo->setInputMethodHints(Qt::ImhPreferLatin);
    PlaceOnSearchPanel(criteria);
}

TfrmDBI041::~TfrmDBI041() = default;

void TfrmDBI041::showEvent(QShowEvent *e)
{
    TfrmZZI080::showEvent(e);
    edtRsvNo->setFocus();
}

void TfrmDBI041::bbtSearchClick()
{
    // only reservations still to come, compared as yyyymmdd texts
    qryQuery.setSql(
        QStringLiteral("SELECT UPJANG_CODE, RSV_NO, CHECKIN_DATE, CHECKOUT_DATE, GUEST_NAME, REMARKS"
                       "  FROM CA010MS"
                       " WHERE RSV_NO = :ARSV_NO"
                       "   AND STATUS_CODE IN ('R', 'U')"
                       "   AND CHECKIN_DATE > TO_CHAR(LOCALTIMESTAMP, 'YYYYMMDD')"));
    // The typed text is trimmed and put after the fixed prefix "990" to form the reservation
    // number searched for.
    qryQuery.bind(u"ARSV_NO", QStringLiteral("990") + edtRsvNo->text().trimmed());
    TfrmZZI080::bbtSearchClick();
}

void TfrmDBI041::bbtCancelClick()
{
    TfrmZZI080::bbtCancelClick();
    edtRsvNo->clear();
    edtRsvNo->setFocus();
}

void TfrmDBI041::rgrGridValueChanged()
{
    TfrmZZI080::rgrGridValueChanged();
}

void TfrmDBI041::rgrGridDblClick()
{
    const int r = rgrGrid->row();
    // An empty grid or no current row returns without action.
    if (r < 0 || r >= rgrGrid->rowCount())
        return;
    const QString rsvNo = GridCell(*rgrGrid, u"RSV_NO", r);
    // The place is read again by reservation number rather than from the grid row; a mismatch with
    // CurUpjangCode rejects the choice and clears the field.
    const QString upjang = LookupText(
        QStringLiteral("SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = :ARSV_NO"), {{u"ARSV_NO", rsvNo}});
    if (upjang != CurUpjangCode) {
        ShowInfo(QStringLiteral("입력한 예약번호는 해당 영업장이 아닙니다."));
        bbtCancelClick();
        return;
    }
    // A DB040MS row whose REMARKS equals the number means it is already linked; an empty lookup
    // means it is free.
    const QString linked =
        LookupText(QStringLiteral("SELECT REMARKS FROM DB040MS WHERE REMARKS = :ARSV_NO LIMIT 1"),
                   {{u"ARSV_NO", rsvNo}});
    if (!linked.isEmpty()) {
        ShowInfo(QStringLiteral("이미 연결사용한 예약번호 입니다."));
        bbtCancelClick();
        return;
    }
    // The check-out date as the grid holds it; DBP041 takes it only when it is eight characters
    // long.
    KeyCard().KeyLinkedCheckOutDate = GridCell(*rgrGrid, u"CHECKOUT_DATE", r);
    KeyCard().KeyLinkedRsvNo = rsvNo;
    bbtCloseClick();
}

void OpenLinkedReservationPicker()
{
    TfrmDBI041 picker;
    // Blocks until the picker closes; callers read the outcome from KeyCard().
    picker.ShowModal();
}
