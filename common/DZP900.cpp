/*
 * Lists the codes of one common-code family in a modal lookup and returns the row picked.
 * PickCommonCode builds the form from the family, the only-used switch and the business place.
 * Each search picks a statement for the family through statementOf, binds just the parameters that
 * statement names, and reopens cdsQuery. On OK the current row's DETAIL and DETAIL_NAME go back to
 * the caller.
 */
#include "DZP900.h"

#include "CodeLookup.h"

#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DZP900.h"

#include <QToolButton>

namespace {

// Statement of the list by family; the typed name narrows every family but the guest
// types, whose list follows the kind of business place instead.
QString statementOf(const QString &head, bool onlyUsed)
{
    // onlyUsed adds an ITEM1 = 'Y' filter to the Z0006 statement and the general one; the DA009
    // and DA004 statements leave it out.
    const QString used = onlyUsed ? QStringLiteral(" AND ITEM1 = 'Y'") : QString();
    // Z0006 has no :ADETAIL_NAME, so the typed name has no effect on it. MembershipHotel picks
    // ITEM3 or ITEM4 as the flag to test.
    if (head == QLatin1String("Z0006"))
        return QStringLiteral(
                   "SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :AHEAD AND DETAIL > ' '") +
               used +
               (MembershipHotel ? QStringLiteral(" AND ITEM3 = 'Y'") : QStringLiteral(" AND ITEM4 = 'Y'")) +
               QStringLiteral(" ORDER BY DETAIL");
    // Joins the distinct room types of the business place's rooms in DZ020MS to the codes of the
    // family bound to :AROOM_TYPE, ordered by ITEM7 and then by code.
    if (head == QLatin1String("DA009"))
        return QStringLiteral(
            "SELECT B.DETAIL, B.DETAIL_NAME"
            " FROM (SELECT DISTINCT ROOM_TYPE FROM DZ020MS WHERE UPJANG_CODE = :AUPJANG_CODE) A,"
            " (SELECT DETAIL, DETAIL_NAME, ITEM7 FROM ZX010MS WHERE HEAD = :AROOM_TYPE"
            " AND DETAIL > ' ' AND DETAIL_NAME LIKE :ADETAIL_NAME) B"
            " WHERE A.ROOM_TYPE = B.DETAIL ORDER BY B.ITEM7, B.DETAIL");
    if (head == QLatin1String("DA004"))
        return QStringLiteral(
            "SELECT B.DETAIL, B.DETAIL_NAME"
            " FROM (SELECT DISTINCT ROOM_VIEW FROM DZ020MS WHERE UPJANG_CODE = :AUPJANG_CODE) A,"
            " (SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :AROOM_VIEW"
            " AND DETAIL > ' ' AND DETAIL_NAME LIKE :ADETAIL_NAME) B"
            " WHERE A.ROOM_VIEW = B.DETAIL ORDER BY DETAIL");
    return QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :AHEAD AND DETAIL > ' '"
                          " AND DETAIL_NAME LIKE :ADETAIL_NAME") +
           used +
           (head == QLatin1String("Z0017") ? QStringLiteral(" ORDER BY DETAIL DESC")
                                           : QStringLiteral(" ORDER BY DETAIL"));
}

} // namespace

TfrmDZP900::TfrmDZP900(QWidget *owner, const QString &head, bool onlyUsed, const QString &upjang)
    : TfrmZZH020(owner), m_ui(new Ui::TfrmDZP900), m_head(head), m_onlyUsed(onlyUsed), m_upjang(upjang)
{
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    wlbHead = m_ui->wlbHead;
    wlbDetail = m_ui->wlbDetail;
    wlbDetailName = m_ui->wlbDetailName;
    PlaceOnSearchPanel(criteria);
    setWindowTitle(QStringLiteral("공통코드 조회"));
    resize(536, 700);
    for (QToolButton *b : {sbtFirst, sbtPrior, sbtNext, sbtLast})
        b->hide();
    wlbHead->setText(head);

    rgrGrid->addColumn(QStringLiteral("소분류"))
        .setFieldName(QStringLiteral("DETAIL"))
        .setWidth(100)
        .setReadOnly(true)
        .setAlignment(Qt::AlignHCenter);
    rgrGrid->addColumn(QStringLiteral("소분류명"))
        .setFieldName(QStringLiteral("DETAIL_NAME"))
        .setWidth(350)
        .setReadOnly(true);
    wlbDetailName->setFocus();
}

TfrmDZP900::~TfrmDZP900() = default;

bool TfrmDZP900::event(QEvent *e)
{
    const bool result = TfrmZZH020::event(e);
    if (e->type() == QEvent::WindowActivate)
        m_activation.activated([this] { return runHandler([this] { bbtSearchClick(); }); });
    return result;
}

void TfrmDZP900::bbtSearchClick()
{
    // The label shows GetCodeName's result for the family's detail ' '. The lists never contain
    // that row, because every statement keeps only DETAIL > ' '.
    wlbDetail->setText(GetCodeName(m_head, QStringLiteral(" "), false, {}));
    qryQuery.setSql(statementOf(m_head, m_onlyUsed));
    // Holds a value for every parameter any statement uses. ADETAIL_NAME turns the typed name into
    // a prefix match: "디럭" binds "디럭%", and an empty field binds "%", which matches every name.
    const QHash<QString, QString> values{{QStringLiteral("AHEAD"), m_head},
                                         {QStringLiteral("AUPJANG_CODE"), m_upjang},
                                         {QStringLiteral("AROOM_TYPE"), QStringLiteral("DA009")},
                                         {QStringLiteral("AROOM_VIEW"), QStringLiteral("DA004")},
                                         {QStringLiteral("ADETAIL_NAME"), wlbDetailName->text() + u'%'}};
    // Only the names in the chosen statement are bound, so Z0006 gets just :AHEAD.
    for (const QString &name : qryQuery.paramNames())
        qryQuery.bind(name, values.value(name));
    // The statement and its values must be in place before the base search runs, and cdsQuery is
    // reopened afterwards so the grid shows the new rows.
    TfrmZZH020::bbtSearchClick();
    cdsQuery.close();
    cdsQuery.open();
    // Focus moves to the grid only when there is a row to pick and the grid is enabled and
    // visible.
    if (!cdsQuery.isEmpty() && rgrGrid->isEnabled() && rgrGrid->isVisible())
        rgrGrid->setFocus(Qt::OtherFocusReason);
}

bool PickCommonCode(const QString &head, QString &code, QString &name, bool onlyUsed, const QString &upjang)
{
    TfrmDZP900 popup(nullptr, head, onlyUsed, upjang);
    const bool ok = RunModal(popup) == QDialog::Accepted;
    if (ok) {
        // The pick is the row that is current when the form closes. On cancel, code and name keep
        // their values.
        code = popup.cdsQuery.fieldByName(u"DETAIL").asString();
        name = popup.cdsQuery.fieldByName(u"DETAIL_NAME").asString();
    }
    popup.cdsQuery.close();
    return ok;
}
