/*
 * Runs the member lookup popup: the designer parts move into the base form's search panel and
 * layout. A search appends a number or name condition, the group filter and a checked sort column
 * to kSelect. Each change of the current member repaints the address rows, photograph and use-date
 * grid. m_shownRow keeps one member from being painted twice.
 */
#include "DAH020.h"

#include "CodeLookup.h"
#include "app/base/Lookup.h"
#include "StayLookup.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/forms/DZI000.h"
#include "platform/Errors.h"
#include "platform/WControls.h"
#include "ui_DAH020.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Shows the ID number's first seven characters then six asterisks, and skips blank member numbers
// and rows whose USE_DATE_TO is before the task date. It ends in an AND line so conditions are
// appended.
const QString kSelect = QStringLiteral(
    "SELECT  MEMBER_NO, MEMBER_NAME, SEX_CODE,\n"
    "        concat(SUBSTR(FN_ZA010MS_04(ID_NO), 1, 7), '******') AS ID_NO,\n"
    "        MEMBER_GROUP_CODE, FN_GET_CODE_NAME(:AMEMBER_GROUP_CODE, MEMBER_GROUP_CODE) AS MEMBER_GROUP_CODE_NAME,\n"
    "        GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, GUEST_TYPE) AS GUEST_TYPE_NAME,\n"
    "        MAIN_MEMBER_NAME, EXCLUSIVE_ROOM_NO AS ROOM_NO, MEMBER_INFO, CANCEL_DATE,\n"
    "        FN_ZA010MS_04(HOME_TEL) AS HOME_TEL, FN_ZA010MS_04(OFFICE_TEL) AS OFFICE_TEL,\n"
    "        FN_ZA010MS_04(MOBILE_TEL) AS MOBILE_TEL, HOME_POST,\n"
    "        FN_ZA010MS_04(HOME_ADDRESS1) AS HOME_ADDRESS1, FN_ZA010MS_04(HOME_ADDRESS2) AS HOME_ADDRESS2,\n"
    "        OFFICE_POST, OFFICE_ADDRESS1, OFFICE_ADDRESS2\n"
    "FROM    BB010VE\n"
    "WHERE   MEMBER_NO   > ' '\n"
    "AND     :ATASK_DATE <= USE_DATE_TO\n");

// The sort choices; only these column names reach the ORDER BY.
const QStringList kOrderItems{QStringLiteral("회원번호"), QStringLiteral("회원성명"),
                              QStringLiteral("주민등록번호")};
// kOrderValues pairs with kOrderItems by index as the combo's values.
const QStringList kOrderValues{QStringLiteral("MEMBER_NO"), QStringLiteral("MEMBER_NAME"),
                               QStringLiteral("ID_NO")};

} // namespace

TfrmDAH020::TfrmDAH020(QWidget *owner, const QString &searchText)
    : TfrmDZP001(owner), m_ui(new Ui::TfrmDAH020)
{
    setObjectName(QStringLiteral("frmDAH020"));
    setWindowTitle(QStringLiteral("회원조회"));
    resize(1000, 620);
    // The designer widgets live on a hidden holder until they are placed on the search panel and
    // in panMain's layout below.
    m_parts = new QWidget(this);
    m_ui->setupUi(m_parts);
    m_parts->hide();
    edtMemberNo = m_ui->edtMemberNo;
    cboMemberGroupCode = m_ui->cboMemberGroupCode;
    cboOrder = m_ui->cboOrder;
    rgrAddress = m_ui->rgrAddress;
    rgrUseDate = m_ui->rgrUseDate;
    panPic = m_ui->panPic;
    imgMemberPic = m_ui->imgMemberPic;
    PlaceOnSearchPanel(m_ui->panCriteria);

    // The member list on the left, the photograph and use dates on the right, the
    // addresses below.
    auto *main = static_cast<QVBoxLayout *>(panMain->layout());
    // The member grid leaves the vertical layout for a row beside panSide with stretch 1, and the
    // row takes the spare height.
    main->removeWidget(rgrGrid);
    auto *top = new QHBoxLayout;
    top->addWidget(rgrGrid, 1);
    top->addWidget(m_ui->panSide);
    main->addLayout(top, 1);
    main->addWidget(rgrAddress);

    rgrGrid->setColumnSpecs({
        QStringLiteral("회원번호;field=MEMBER_NO;width=90;align=center;footer=text"),
        QStringLiteral("회원성명;field=MEMBER_NAME;width=80"),
        QStringLiteral("성별;field=SEX_CODE;width=36;align=center"),
        QStringLiteral("주민/사업자번호;field=ID_NO;width=110;align=center"),
        QStringLiteral("MEMBER_GROUP_CODE;field=MEMBER_GROUP_CODE;hidden"),
        QStringLiteral("회원구분;field=MEMBER_GROUP_CODE_NAME;width=70"),
        QStringLiteral("GUEST_TYPE;field=GUEST_TYPE;hidden"),
        QStringLiteral("고객유형;field=GUEST_TYPE_NAME;width=70"),
        QStringLiteral("주회원명;field=MAIN_MEMBER_NAME;width=70"),
        QStringLiteral("지정객실;field=ROOM_NO;width=60;align=center"),
        QStringLiteral("MEMBER_INFO;field=MEMBER_INFO;hidden"),
        QStringLiteral("CANCEL_DATE;field=CANCEL_DATE;hidden"),
    });
    rgrGrid->column(0).setDisplayFormat(QStringLiteral("99-999999-99;0;"));
    rgrGrid->setFooterVisible(true);

    rgrAddress->setColumnSpecs({
        QStringLiteral("구분;width=50;align=center;display"),
        QStringLiteral("전화번호;width=110"),
        QStringLiteral("우편번호;width=70;align=center"),
        QStringLiteral("주소1;width=260"),
        QStringLiteral("주소2;width=200"),
    });
    rgrAddress->column(2).setDisplayFormat(QStringLiteral("999-999;0;"));
    // Only the total column of the use-date grid shows; the other four stay hidden.
    rgrUseDate->setColumnSpecs({
        QStringLiteral("구분;width=90;align=center;display"),
        QStringLiteral("계;width=60;align=right"),
        QStringLiteral("주중;hidden"),
        QStringLiteral("주말;hidden"),
        QStringLiteral("하계;hidden"),
        QStringLiteral("동계;hidden"),
    });
    // The side grids are read-only and take no focus, so the keyboard stays on the member list.
    for (TRealGrid *g : {rgrAddress, rgrUseDate}) {
        g->setReadOnly(true);
        g->setIndicator(false);
        g->setFocusPolicy(Qt::NoFocus);
    }

    edtMemberNo->setText(searchText);
    cboOrder->setEntries(kOrderItems, kOrderValues);
    cboOrder->setCurrentIndex(0);
    qryQuery.setSql(kSelect);

    // Scrolling the data set and moving the grid row both repaint through runHandler; m_shownRow
    // keeps the second call from repeating the work.
    cdsQuery.AfterScroll = [this] { runHandler([this] { dtsGridDataChange(); }); };
    rgrGrid->OnRowChange = [this](int) { runHandler([this] { rgrGridRowChange(); }); };
}

TfrmDAH020::~TfrmDAH020() = default;

void TfrmDAH020::FormCreate()
{
    TfrmDZP001::FormCreate();
    FillCodeCombo(QStringLiteral("B0001"), *cboMemberGroupCode, true, false);
}

void TfrmDAH020::FormActivate()
{
    // An empty search text skips the base activation.
    if (!edtMemberNo->text().isEmpty())
        TfrmDZP001::FormActivate();
}

void TfrmDAH020::bbtSearchClick()
{
    // A combo without a selection ends the search silently; an empty text is refused at the field
    // and aborts.
    if (cboMemberGroupCode->currentIndex() < 0 || cboOrder->currentIndex() < 0)
        return;
    const QString text = edtMemberNo->text().trimmed();
    if (text.isEmpty()) {
        RefuseField(edtMemberNo, QStringLiteral("회원번호/성명을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    if (!isActiveWindow())
        return;
    cdsQuery.close();
    QString sql = kSelect;
    QString number;
    // Text of digits only, not starting with '-', is normalised by NormalizeNo10, cut to eight
    // characters, written back and matched as a member-number prefix. Other text matches names by
    // prefix, so '김' becomes '김%'.
    const bool digits = GetDigitsOnly(text) == text && !text.startsWith(u'-');
    if (digits) {
        number = NormalizeNo10(text).left(8);
        edtMemberNo->setText(number);
        sql += QStringLiteral("AND     MEMBER_NO LIKE :AMEMBER_NO\n");
    } else {
        sql += QStringLiteral("AND     MEMBER_NAME LIKE :AMEMBER_NAME\n");
    }
    if (!cboMemberGroupCode->value().isEmpty())
        sql += QStringLiteral("AND    MEMBER_GROUP_CODE = :AMEMBER_GROUP\n");
    const QString order = cboOrder->value();
    // Only a value from kOrderValues reaches ORDER BY; anything else falls back to MEMBER_NO.
    sql += QStringLiteral("ORDER BY ") + (kOrderValues.contains(order) ? order : kOrderValues.first());
    qryQuery.setSql(sql);
    // These name the code families FN_GET_CODE_NAME reads for the group and guest-type names.
    qryQuery.bind(u"AMEMBER_GROUP_CODE", QStringLiteral("B0001"));
    qryQuery.bind(u"AGUEST_TYPE", QStringLiteral("Z0006"));
    qryQuery.bind(u"ATASK_DATE", GetTaskDate());
    if (digits)
        qryQuery.bind(u"AMEMBER_NO", number + u'%');
    else
        qryQuery.bind(u"AMEMBER_NAME", text + u'%');
    if (!cboMemberGroupCode->value().isEmpty())
        qryQuery.bind(u"AMEMBER_GROUP", cboMemberGroupCode->value());
    // -2 differs from the -1 an empty result gives, so the explicit refresh below repaints even
    // when the new row number equals the old one.
    m_shownRow = -2;
    TfrmDZP001::bbtSearchClick();
    dtsGridDataChange();
    rgrGridRowChange();
}

void TfrmDAH020::dtsGridDataChange()
{
    // Row -1 stands for a closed or empty result; f then returns empty strings, so both address
    // rows appear with only their labels.
    const int row = cdsQuery.active() && !cdsQuery.isEmpty() ? cdsQuery.recNo() : -1;
    if (row == m_shownRow)
        return;
    m_shownRow = row;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor even when a lookup throws.
    auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    rgrAddress->clearRows();
    const auto f = [this, row](const char *field) {
        return row < 0 ? QString() : cdsQuery.fieldByName(QString::fromLatin1(field)).asString();
    };
    rgrAddress->appendRow(RowStatus::Unchanged, {QStringLiteral("자택"), f("HOME_TEL"), f("HOME_POST"),
                                                 f("HOME_ADDRESS1"), f("HOME_ADDRESS2")});
    rgrAddress->appendRow(RowStatus::Unchanged, {QStringLiteral("직장"), f("OFFICE_TEL"), f("OFFICE_POST"),
                                                 f("OFFICE_ADDRESS1"), f("OFFICE_ADDRESS2")});
    const bool photo = LoadMemberPhoto(f("MEMBER_NO"), imgMemberPic);
    // Without a photograph the group box title turns red and bold.
    panPic->setTitle(photo ? QStringLiteral("회원사진") : QStringLiteral("사진없음"));
    panPic->setStyleSheet(photo ? QString() : QStringLiteral("QGroupBox { color: red; font-weight: bold; }"));
}

void TfrmDAH020::rgrGridRowChange()
{
    // The address panel is refreshed first; a cancelled member shows a status message and no use
    // dates, others clear the message and get their use dates.
    dtsGridDataChange();
    if (!cdsQuery.active() || cdsQuery.isEmpty()) {
        rgrUseDate->clearRows();
        return;
    }
    if (!cdsQuery.fieldByName(u"CANCEL_DATE").asString().isEmpty()) {
        ShowStatusMessage(QStringLiteral("해약된 회원번호입니다."));
        rgrUseDate->clearRows();
        return;
    }
    ShowStatusMessage({});
    ShowMemberUseDates(cdsQuery.fieldByName(u"MEMBER_NO").asString(), *rgrUseDate);
}
