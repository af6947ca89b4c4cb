/*
 * Keeps the maids of one business place on an input page whose declaration holds the query, the
 * fields, the procedure PR_DXI040_01 and the place picker. The server sends each registration
 * number masked, together with an age. On the workstation, leaving the number field shows an age
 * computed by AgeOf for a newly typed number, and a number left exactly as shown is not written
 * back to the grid. The age footer shows AverageAge, and CheckData checks a retyped number before
 * saving.
 */
#include "DXI040.h"

#include "GoodsKit.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QScopeGuard>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// The maids of the place: every maid, also one whose kind is no longer a code; the
// number masked and the age counted by the server.
InputPage maidsPage(TfrmDXI040 &f)
{
    // :AMAID_GUBUN is the code head of the LEFT JOIN and is not among the fields. bbtSearchClick
    // binds it to DZ005, the same group the kind field's picker reads, before the base search
    // runs.
    return {
        .name = QStringLiteral("frmDXI040"),
        .caption = QStringLiteral("메이드관리"),
        .sql = QStringLiteral(
            "SELECT A.MAID_NO, A.MAID_NAME, A.MAID_GUBUN, B.DETAIL_NAME AS MAID_GUBUN_NAME, A.IPSA_DATE,"
            "       FN_DZ040MS_ID_MASKED(A.ID_NO) AS ID_NO, FN_DZ040MS_AGE(A.ID_NO) AS AGE,"
            "       FN_ZA010MS_04(A.TEL_NO) AS TEL_NO, A.REMARKS"
            "  FROM DZ040MS A"
            "  LEFT JOIN ZX010MS B ON B.HEAD = :AMAID_GUBUN AND B.DETAIL = A.MAID_GUBUN"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE"
            " ORDER BY A.MAID_NO"),
        // clang-format off
        .fields = {
            InputField::Text("MAID_NO", "메이드번호", 70)
                .ReadOnly().Center().FooterCount().Bind("wlbMaidNo").At(0, "메이드번호", 50),
            InputField::Text("MAID_NAME", "메이드성명", 90)
                .Required().MaxLength(30).Bind("edtMaidName").At(1, "메이드성명", 150),
            // a maid of a kind no longer in the codes stays editable as long as her kind stays
            InputField::Code("MAID_GUBUN", "메이드구분코드", 40,
                             CommonCodeSource(QStringLiteral("DZ005")), "MAID_GUBUN_NAME")
                .Hidden().Required().Subject("메이드코드").KeepRetired().MaxLength(2).Digits()
                .Bind("edtMaidGubun").At(2, "메이드구분", 30),
            InputField::Text("MAID_GUBUN_NAME", "메이드구분", 80)
                .ReadOnly().Bind("wlbMaidGubun").At(2, {}, 90),
            InputField::Date("IPSA_DATE", "입사일자", 85)
                .Required().NoWeekday().Bind("medIpsaDate").At(3, "입 사 일 자"),
            InputField::Masked("ID_NO", "주민등록번호", 120, "999999-9999999")
                .Bind("medIDNo").At(4, "주 민 번 호").Into(f.medIDNo),
            InputField::Text("AGE", "나이", 45)
                .ReadOnly().Numeric().Right().FooterText().Bind("wlbAge").At(4, {}, 30).Into(f.wlbAge),
            InputField::Text("TEL_NO", "연락처", 110)
                .MaxLength(20).Accept("[0-9-]*").Bind("edtTelNo").At(5, "연   락   처", 120),
            InputField::Memo("REMARKS", "비고", 200).Bind("mmoRemarks").At(6, "비        고"),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DXI040_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave |
                 InputPage::Footer | InputPage::SearchOnPick,
        .panelWidth = 330,
        .place = GoodsKit::Places(),
    };
}

} // namespace

TfrmDXI040::TfrmDXI040(QWidget *parent) : TfrmDZI020(parent)
{
    Declare(maidsPage(*this));
    // Runs after the footers are calculated and overwrites the age footer with the average, e.g.
    // ages 30 and 41 give "35.5".
    rgrGrid->OnAfterCalcFooters = [this] { rgrGrid->setFooterText(Col(u"AGE"), AverageAge(rgrGrid)); };
}

TfrmDXI040::~TfrmDXI040() = default;

// Works on the number with its dashes removed: digits 1–2 are the year, the seventh character
// picks the century, and digits 3–6 are compared with today's MMDD. E.g. "750615-2000000" on
// "20240610" gives 2024 − 1975 = 49, and because 615 > 610 it stays 49; from "20240615" on, the
// result is 50.
int TfrmDXI040::AgeOf(const QString &idNo, const QString &today)
{
    const QString id = QString(idNo).remove(u'-');
    // Index 6 is read below, so a number of seven characters or fewer, the empty one included,
    // gives -1.
    if (id.size() <= 7)
        return -1;
    bool ok = false;
    const int yy = id.left(2).toInt(&ok);
    if (!ok)
        return -1;
    // '1' or '2' means the 1900s; any other character is taken as the 2000s.
    const int century = (id[6] == u'1' || id[6] == u'2') ? 1900 : 2000;
    int age = today.left(4).toInt() - (century + yy);
    if (id.mid(2, 4).toInt() <= today.mid(4, 4).toInt())
        ++age;
    return age;
}

QString TfrmDXI040::AverageAge(const TRealGrid *grid)
{
    // over the maids whose age is known, to one decimal
    const int ageCol = grid->columnOfField(u"AGE");
    // Cells that don't parse as a whole number, such as empty ones, count neither in the sum nor
    // in the divisor. When no age is known, the footer stays empty instead of dividing by zero.
    Decimal sum;
    int known = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        bool ok = false;
        const int age = grid->cellValue(ageCol, r).trimmed().toInt(&ok);
        if (ok) {
            sum = sum + Decimal::fromInt(age);
            ++known;
        }
    }
    return known == 0 ? QString() : sum.divide(Decimal::fromInt(known), 1).toString();
}

void TfrmDXI040::edtExit(QWidget *sender)
{
    // a typed number shows its age at once; a masked one keeps the server's
    if (sender == medIDNo && !medIDNo->value().contains(u'*')) {
        const int age = AgeOf(medIDNo->value(), GetTodayText());
        if (age >= 0)
            wlbAge->setText(QString::number(age));
    }
    // the mask edit cannot hold the masked digits: a number left as shown stays as sent
    const int r = rgrGrid->row();
    const QString cell = r >= 0 && r < rgrGrid->rowCount() ? Cell(u"ID_NO", r) : QString();
    // The mask edit holds the masked cell without its asterisks. When the two match as the ID
    // field is left, the number wasn't retyped, and NoWriteBack stops the base edtExit from
    // replacing the masked cell.
    const bool untouched =
        sender == medIDNo && cell.contains(u'*') && medIDNo->value() == QString(cell).remove(u'*');
    const bool saved = NoWriteBack;
    if (untouched)
        NoWriteBack = true;
    // The guard restores the earlier NoWriteBack after the base call, even if that call throws, so
    // the next field is written back as usual.
    auto restore = qScopeGuard([this, saved] { NoWriteBack = saved; });
    TfrmDZI020::edtExit(sender);
}

void TfrmDXI040::bbtSearchClick()
{
    qryQuery.bind(u"AMAID_GUBUN", QStringLiteral("DZ005"));
    TfrmDZI020::bbtSearchClick();
}

bool TfrmDXI040::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    const QString id = Cell(u"ID_NO", r).remove(u'-').trimmed();
    // An empty or masked number was not retyped and passes. Any other number needs 13 characters,
    // and its first six with "19" in front must form a valid date, e.g. "750615…" is checked as
    // "19750615".
    if (!id.isEmpty() && !id.contains(u'*') &&
        (id.size() != 13 || !IsValidDate8(QStringLiteral("19") + id.left(6))))
        return RefuseField(medIDNo, QStringLiteral("주민등록번호이(가) 잘못 입력되었습니다."));
    return true;
}
