/*
 * Builds and runs the departed-guest lookup over DA010MS for the current business place. The
 * search row holds a key combo, a word edit or, for the two date keys, a date edit in its place, a
 * sort combo and a check-out date range, above a display grid. The key and sort combos carry
 * column names as values. The search splices those names into the statement only after finding
 * them in the fixed lists and binds everything else. Picking a date key swaps the word edit for
 * the date edit and fixes the sort to room number; SetSearch lets a caller preset both key and
 * word.
 */
#include "DCH050.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/RefuseField.h"
#include "app/forms/DateEdit.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Captions of the key combo, matched by index to kKeyValues.
const QStringList kKeyItems{QStringLiteral("객실번호"), QStringLiteral("예약번호"),
                            QStringLiteral("투숙객명"), QStringLiteral("회원번호"),
                            QStringLiteral("회원성명"), QStringLiteral("입실일자"),
                            QStringLiteral("퇴실일자")};
// The columns a key or a sort may name; the statement takes nothing else.
const QStringList kKeyValues{QStringLiteral("ROOM_NO"),      QStringLiteral("RSV_NO"),
                             QStringLiteral("GUEST_NAME"),   QStringLiteral("MEMBER_NO"),
                             QStringLiteral("MEMBER_NAME"),  QStringLiteral("CHECKIN_DATE"),
                             QStringLiteral("CHECKOUT_DATE")};
// Captions of the sort combo, matched by index to kSortValues; the member columns are not offered
// as sorts.
const QStringList kSortItems{QStringLiteral("예약번호"), QStringLiteral("객실번호"),
                             QStringLiteral("투숙객명"), QStringLiteral("입실일자"),
                             QStringLiteral("퇴실일자")};
const QStringList kSortValues{QStringLiteral("RSV_NO"), QStringLiteral("ROOM_NO"),
                              QStringLiteral("GUEST_NAME"), QStringLiteral("CHECKIN_DATE"),
                              QStringLiteral("CHECKOUT_DATE")};

// Creates a plain caption label owned by the given parent.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    return l;
}

} // namespace

TfrmDCH050::TfrmDCH050(QWidget *owner) : TfrmDZP001(owner)
{
    setObjectName(QStringLiteral("frmDCH050"));
    setWindowTitle(QStringLiteral("퇴실자 조회"));
    resize(1000, 480);

    auto *criteria = new QWidget(panSearch);
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(caption(QStringLiteral("검 색 조 건"), criteria));
    cboSearchKey = new TwCombo(criteria);
    cboSearchKey->setObjectName(QStringLiteral("cboSearchKey"));
    cboSearchKey->setEntries(kKeyItems, kKeyValues);
    cboSearchKey->setFixedWidth(90);
    row->addWidget(cboSearchKey);
    edtSearchWord = new TwEdit(criteria);
    edtSearchWord->setObjectName(QStringLiteral("edtSearchWord"));
    edtSearchWord->setMaxLength(20);
    edtSearchWord->setFixedWidth(110);
    row->addWidget(edtSearchWord);
    // The date form of the search word, hidden until a date key is picked; bbtSearchClick copies
    // its value into edtSearchWord so one text drives the query.
    medSearchWord = NewDateEdit(criteria, QStringLiteral("medSearchWord"), 110);
    medSearchWord->hide();
    row->addWidget(medSearchWord);
    row->addSpacing(12);
    row->addWidget(caption(QStringLiteral("정 렬 순 서"), criteria));
    cboSort = new TwCombo(criteria);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->setEntries(kSortItems, kSortValues);
    cboSort->setFixedWidth(90);
    row->addWidget(cboSort);
    row->addSpacing(12);
    row->addWidget(caption(QStringLiteral("퇴 실 일 자"), criteria));
    medDateFrom = NewDateEdit(criteria, QStringLiteral("medDateFrom"), 90);
    row->addWidget(medDateFrom);
    row->addWidget(caption(QStringLiteral("~"), criteria));
    medDateTo = NewDateEdit(criteria, QStringLiteral("medDateTo"), 90);
    row->addWidget(medDateTo);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);

    // TMP_RSV_NO and NIGHTS are not stored columns: the statement builds them from RSV_NO and
    // MANAGE_NO and from the two dates.
    rgrGrid->setColumnSpecs({
        QStringLiteral("예약번호;field=TMP_RSV_NO;width=80;align=center;footer=text"),
        QStringLiteral("객실번호;field=ROOM_NO;width=60;align=center"),
        QStringLiteral("투숙객명;field=GUEST_NAME;width=90"),
        QStringLiteral("객실유형;field=ROOM_TYPE;width=55;align=center"),
        QStringLiteral("메인객실;field=MAIN_YN;width=55;align=center"),
        QStringLiteral("회원번호;field=MEMBER_NO;width=85;align=center"),
        QStringLiteral("회원성명;field=MEMBER_NAME;width=80"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=80;align=center;format=9999-99-99;0;"),
        QStringLiteral("박수;field=NIGHTS;width=40;type=num;format=,0"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=80;align=center;format=9999-99-99;0;"),
        QStringLiteral("원 퇴실일자;field=ORI_CHECKOUT_DATE;width=80;align=center;format=9999-99-99;0;"),
        QStringLiteral("사생활보호;field=SECRET_YN;width=70;align=center"),
    });
    rgrGrid->setFooterVisible(true);

    // The first key and a check-out-date sort are the same state that cboSearchKeyChange sets for
    // a non-date key.
    connect(cboSearchKey, &QComboBox::currentIndexChanged, this, [this] { cboSearchKeyChange(); });
    cboSearchKey->setCurrentIndex(0);
    cboSort->setCurrentIndex(kSortValues.indexOf(QStringLiteral("CHECKOUT_DATE")));
}

void TfrmDCH050::FormCreate()
{
    TfrmDZP001::FormCreate();
    // The check-out date range defaults from GetCurrentPeriod after the base's FormCreate has run.
    GetCurrentPeriod(medDateFrom, medDateTo);
}

bool TfrmDCH050::dateKey() const
{
    // True for CHECKIN_DATE and CHECKOUT_DATE; those keys take a date instead of a word and fix
    // the sort.
    const QString key = cboSearchKey->value();
    return key == u"CHECKIN_DATE" || key == u"CHECKOUT_DATE";
}

void TfrmDCH050::cboSearchKeyChange()
{
    const bool date = dateKey();
    edtSearchWord->setVisible(!date);
    medSearchWord->setVisible(date);
    // A date key forces the sort to room number and locks the sort combo; any other key returns
    // the sort to check-out date and unlocks it.
    cboSort->setCurrentIndex(
        kSortValues.indexOf(date ? QStringLiteral("ROOM_NO") : QStringLiteral("CHECKOUT_DATE")));
    cboSort->setEnabled(!date);
}

void TfrmDCH050::SetSearch(int keyIndex, const QString &word)
{
    // The key is set first so dateKey sees the new key and the word lands in the matching edit.
    cboSearchKey->setCurrentIndex(keyIndex);
    if (dateKey())
        medSearchWord->setValue(word);
    else
        edtSearchWord->setText(word);
}

void TfrmDCH050::bbtSearchClick()
{
    if (dateKey()) {
        // With a date key the date must pass IsValidDate8; the sort is forced to room number again
        // and the date becomes the search word.
        if (!IsValidDate8(medSearchWord->value())) {
            RefuseField(medSearchWord, QStringLiteral("검색일자이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
        cboSort->setCurrentIndex(kSortValues.indexOf(QStringLiteral("ROOM_NO")));
        edtSearchWord->setText(medSearchWord->value());
    }
    // Both range ends must pass IsValidDate8 whatever the key; the range is always part of the
    // statement.
    if (!IsValidDate8(medDateFrom->value())) {
        RefuseField(medDateFrom, QStringLiteral("시작일자이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    if (!IsValidDate8(medDateTo->value())) {
        RefuseField(medDateTo, QStringLiteral("종료일자이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }

    const QString key = cboSearchKey->value();
    const QString sort = cboSort->value();
    // Key and sort are spliced into the SQL text, so only names from the fixed lists get through;
    // any other value stops the search.
    if (!kKeyValues.contains(key) || !kSortValues.contains(sort))
        throw EAbort();
    const QString word = edtSearchWord->text().trimmed();
    // The check-out date is compared as text between the two range values, and NIGHTS is the day
    // difference of the parsed dates.
    QString sql = QStringLiteral(
        "SELECT UPJANG_CODE, RSV_NO, MANAGE_NO,"
        "       concat(TO_CHAR(TO_NUMBER(SUBSTR(RSV_NO, 3, 8))), '-', MANAGE_NO) AS TMP_RSV_NO,"
        "       ROOM_NO, GUEST_NAME, ROOM_TYPE, MAIN_YN, MEMBER_NO, MEMBER_NAME, CHECKIN_DATE,"
        "       TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
        "       ORI_CHECKOUT_DATE, CHECKOUT_DATE, SECRET_YN"
        "  FROM DA010MS"
        " WHERE UPJANG_CODE = :AUPJANG_CODE"
        "   AND CHECKOUT_DATE BETWEEN :ADATE_FROM AND :ADATE_TO ");
    QString value;
    // With an empty word no key condition is added and ASEARCH_WORD is not bound.
    if (!word.isEmpty()) {
        sql += QStringLiteral("AND ") + key + QStringLiteral(" LIKE :ASEARCH_WORD ");
        // A date key matches the date exactly, since there is no wildcard; RSV_NO goes through
        // MakeNo99 before the trailing %; other keys match by prefix, e.g. room "101" binds
        // "101%".
        if (dateKey())
            value = word;
        else if (key == u"RSV_NO")
            value = MakeNo99(word) + u'%';
        else
            value = word + u'%';
    }
    // Date keys sort ascending, every other key descending, so the default lists the latest
    // check-outs first.
    sql +=
        QStringLiteral("ORDER BY ") + sort + (dateKey() ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    qryQuery.setSql(sql);
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value());
    qryQuery.bind(u"ADATE_TO", medDateTo->value());
    if (!word.isEmpty())
        qryQuery.bind(u"ASEARCH_WORD", value);
    // The base runs the query only after the statement and all binds are set.
    TfrmDZP001::bbtSearchClick();
}
