/*
 * A lookup popup for one business place that lists two groups filtered by the start of a typed
 * name: first the place's menus that qualify on its business date, then the other directly managed
 * outlets in use. PickTransferMenu runs it modally and reads the code and name of the current row.
 * TaskDateOf gives the business date that the search binds.
 */
#include "DXH070.h"

#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/Modal.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

// The place is kept so that each search binds it again; the constructor only builds the name
// criterion, the two grid columns and the query.
TfrmDXH070::TfrmDXH070(QWidget *owner, const QString &upjang) : TfrmDZP001(owner), m_upjang(upjang)
{
    setObjectName(QStringLiteral("frmDXH070"));
    setWindowTitle(QStringLiteral("메뉴코드/영업장조회"));
    resize(460, 420);
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("메뉴명/영업장명"), criteria));
    // names, Hangul included
    edtMenuName = new TwEdit(criteria);
    edtMenuName->setObjectName(QStringLiteral("edtMenuName"));
    edtMenuName->setMaxLength(30);
    row->addWidget(edtMenuName);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
    rgrGrid->setColumnSpecs({QStringLiteral("메뉴코드 / 영업장코드;field=MENU_CODE;width=130;align=center"),
                             QStringLiteral("메뉴명 / 영업장명;field=MENU_NAME;width=220")});
    // GUBUN sorts the place's menus (1) ahead of the other outlets (2), and both halves rename
    // their columns to MENU_CODE and MENU_NAME so one grid shows both. :AUPJANG_CODE is used
    // twice: it excludes the place itself from the outlets and it selects the place's own menus.
    qryQuery.setSql(QStringLiteral(
        "SELECT MENU_CODE, MENU_NAME FROM ("
        "  SELECT 2 AS GUBUN, UPJANG_CODE AS MENU_CODE, UPJANG_NAME AS MENU_NAME FROM JA010MS"
        "   WHERE UPJANG_CODE <> :AUPJANG_CODE AND DIRECT_MANAGE_YN = 'Y' AND USE_YN = 'Y'"
        "  UNION"
        "  SELECT 1 AS GUBUN, MENU_CODE, MENU_NAME FROM JB010MS"
        "   WHERE UPJANG_CODE = :AUPJANG_CODE AND USE_YN = 'Y' AND :ATASK_DATE BETWEEN DATE_FROM AND DATE_TO"
        "     AND TYPE_CODE_1 = :ATYPE_CODE_ETC AND MENU_ITEM2 = '1') A"
        " WHERE MENU_NAME LIKE :AMENU_NAME ORDER BY GUBUN, MENU_CODE"));
}

QString TaskDateOf(const QString &upjang)
{
    const QString date =
        LookupText(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = :AUPJANG_CODE"),
                   {{u"AUPJANG_CODE", upjang}});
    // An empty result also covers a place with no row in DZ010MS.
    return date.isEmpty() ? GetTaskDate() : date;
}

QString TfrmDXH070::result(QStringView field) const
{
    // Reads from whatever row of the result set is current when the popup closes.
    return cdsQuery.fieldByName(field).asString();
}

void TfrmDXH070::bbtSearchClick()
{
    qryQuery.bind(u"AUPJANG_CODE", m_upjang);
    qryQuery.bind(u"ATASK_DATE", TaskDateOf(m_upjang));
    // Only menus of this type code are listed.
    qryQuery.bind(u"ATYPE_CODE_ETC", QStringLiteral("D3"));
    // the typed text is a pattern's beginning, never its wildcards
    QString name = edtMenuName->text().trimmed();
    name.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    qryQuery.bind(u"AMENU_NAME", name + u'%');
    TfrmDZP001::bbtSearchClick();
}

bool PickTransferMenu(const QString &upjang, QString &code, QString &name)
{
    TfrmDXH070 popup(nullptr, upjang);
    // False when the popup was cancelled, when no search ever ran, or when the search found no
    // rows; in each of these cases code and name are left untouched.
    if (RunModal(popup) != QDialog::Accepted || !popup.cdsQuery.active() || popup.cdsQuery.recordCount() == 0)
        return false;
    code = popup.result(u"MENU_CODE");
    name = popup.result(u"MENU_NAME");
    return true;
}
