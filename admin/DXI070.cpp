/*
 * Declares a data-panel input page for the searched place's transfer menu codes and outlets, keyed
 * by menu code and saved through PR_DXI070_01. The code field names a code through a server
 * function and picks one through PickTransferMenu; both depend on SearchedPlace. Before the base
 * query runs, a search binds the task date of the checked place and a fixed type code. Leaving the
 * code field shows the name at once in the label and, when the current row is new or changed, in
 * its name cell.
 */
#include "DXI070.h"

#include "AnyPlace.h"

#include "DXH070.h"

#include "app/base/FieldKeys.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmDXI070::TfrmDXI070(QWidget *parent) : TfrmDZI020(parent)
{
    // the menus eligible at the place searched, and the other outlets
    const CodeSource menus{
        [this](const QString &c, bool) { return menuName(c); },
        [this](QString &c, QString &n, bool) { return PickTransferMenu(SearchedPlace(), c, n); }};
    // The list joins the place's DZ070MS codes with the union of its menus in use on the task date
    // and the other active, directly managed places. A stored code that matches neither half drops
    // out of the list.
    Declare({
        .name = QStringLiteral("frmDXI070"),
        .caption = QStringLiteral("자동매출이체"),
        .sql = QStringLiteral(
            "SELECT A.MENU_CODE, B.MENU_NAME FROM DZ070MS A,"
            "       (SELECT DISTINCT MENU_CODE, MENU_NAME FROM JB010MS"
            "         WHERE UPJANG_CODE = :AUPJANG_CODE AND USE_YN = 'Y' AND :ATASK_DATE BETWEEN DATE_FROM AND DATE_TO"
            "           AND TYPE_CODE_1 = :ATYPE_CODE_ETC AND MENU_ITEM2 = '1'"
            "        UNION ALL"
            "        SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS"
            "         WHERE UPJANG_CODE <> :AUPJANG_CODE AND DIRECT_MANAGE_YN = 'Y' AND USE_YN = 'Y') B"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.MENU_CODE = B.MENU_CODE"
            " ORDER BY A.MENU_CODE"),
        // clang-format off
        .fields = {
            InputField::Code("MENU_CODE", "메뉴코드 (식음료업장)", 150, menus, "MENU_NAME")
                .Key().Required().Subject("메뉴코드(식음료업장)").MaxLength(5).Upper().Center()
                .Bind("edtMenuCode").At(0, "메뉴코드 (식음료업장)", 60).Into(edtMenuCode),
            InputField::Text("MENU_NAME", "메뉴명 (업장명)", 220)
                .ReadOnly().Bind("wlbMenuCode").At(0, {}, 90).Into(wlbMenuCode),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DXI070_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave |
                 InputPage::SearchOnPick,
        .panelWidth = 330,
        .place = AnyPlace(),
    });
    edtMenuCode->setTag(FieldTag::Code); // letters, digits and '-', typed in Latin

    // The note is parented to panButtons and inserted at index 0 of the button row, so it stands
    // before every button.
    auto *note = new QLabel(
        QStringLiteral("* 등록된 메뉴코드 또는 식음료업장은 입실등록 시 자동으로 매출이체설정에 등록됩니다."),
        panButtons);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setStyleSheet(QStringLiteral("color: blue;"));
    buttonRow()->insertWidget(0, note);
}

QString TfrmDXI070::menuName(const QString &code) const
{
    // With no code, or no place searched yet, the name is empty and the server is not asked, so
    // clearing the field also clears the label.
    if (code.isEmpty() || SearchedPlace().isEmpty())
        return {};
    return LookupText(QStringLiteral("SELECT FN_DXI070_MENU_NAME(:AUPJANG_CODE, :AMENU_CODE)"),
                      {{u"AUPJANG_CODE", SearchedPlace()}, {u"AMENU_CODE", code}});
}

void TfrmDXI070::bbtSearchClick()
{
    const QString upjang = CheckPlace();
    // The place that CheckPlace returns chooses the task date. The query compares that date with
    // each menu's DATE_FROM–DATE_TO range.
    qryQuery.bind(u"ATASK_DATE", TaskDateOf(upjang)).bind(u"ATYPE_CODE_ETC", QStringLiteral("D3"));
    TfrmDZI020::bbtSearchClick();
}

void TfrmDXI070::edtExit(QWidget *sender)
{
    if (sender == edtMenuCode) {
        // the name shows in the row at once
        const QString name = menuName(edtMenuCode->text().trimmed());
        wlbMenuCode->setText(name);
        const int r = rgrGrid->row();
        // The name cell is written only when the current row's status ranks at or above
        // RowStatus::Inserted. A row that is lower in that order keeps the name the query read.
        if (r >= 0 && rgrGrid->rowStatus(r) >= RowStatus::Inserted)
            SetCell(u"MENU_NAME", name, r);
    }
    TfrmDZI020::edtExit(sender);
}
