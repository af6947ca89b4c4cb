/*
 * Looks up stays, rooms and members for the front desk. It does this in two ways: by running
 * parameterised statements against the reservation, room and member tables, and by running modal
 * pickers whose confirmed row is copied into the caller's reference outputs. Reads that may fail
 * go through tryRead, which first requires a connection and then lets the statement fail without
 * ending the caller's transaction; the other lookups open their query directly. Many lookups
 * filter on the session's current business place, CurUpjangCode. Each picker is built, run modal
 * and read only when accepted, and its datasets are closed afterwards on both paths.
 */
#include "StayLookup.h"

#include "CodeLookup.h"
#include "DAH020.h"
#include "DAH030.h"
#include "DAH120.h"
#include "DZP030.h"
#include "app/base/LookupQuery.h"

#include "app/base/DZD000.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <memory>

namespace {

// A read that may fail: a failed statement must not take the caller's
// transaction with it.
bool tryRead(const std::function<void()> &read)
{
    // The connection is required first so that tolerate has an open database to work on. The bool
    // returned is what tolerate reports for the read, and callers treat it as success or failure
    // of the lookup.
    RequireConnection();
    return frmZZD000->dbsDB.tolerate(read);
}

QString upjangOrCurrent(const QString &upjang)
{
    // An empty business place means the session's current one; any non-empty code is used
    // unchanged.
    return upjang.isEmpty() ? CurUpjangCode : upjang;
}

// The first in-house stay of a room (of the current business place unless any place
// will do) fills the outputs from the fields of the same names; false when there is none.
bool readInHouseStay(const QString &columns, const QString &roomNo, bool anyUpjang,
                     std::initializer_list<std::pair<const char *, QString *>> outputs)
{
    // The column list and the place filter are spliced in as text, and only the room number and
    // place code are bound. The ORDER BY makes "first" deterministic: with two in-house rows for
    // one room, the lower place code and then the lower RSV_NO wins. In the any-place case, the
    // filter admits every place code that sorts after a space.
    LookupQuery q(QStringLiteral("SELECT %1, OUT_YN FROM DA010MS WHERE ROOM_NO = :AROOM_NO AND %2"
                                 " AND OUT_YN = 'N' ORDER BY UPJANG_CODE, RSV_NO, MANAGE_NO")
                      .arg(columns, anyUpjang ? QStringLiteral("UPJANG_CODE > ' '")
                                              : QStringLiteral("UPJANG_CODE = :AUPJANG_CODE")));
    q.bind(u"AROOM_NO", roomNo);
    if (!anyUpjang)
        q.bind(u"AUPJANG_CODE", CurUpjangCode);
    q.open();
    // An empty RSV_NO stands for "no in-house row", so a false return leaves every output
    // untouched. Only the open query's current row, the first in this order, is ever read.
    if (q.text(u"RSV_NO").isEmpty())
        return false;
    // Each pair copies the column of that name into its output, so every name listed must also
    // appear in `columns`.
    for (const auto &[field, out] : outputs)
        *out = q.text(QString::fromLatin1(field));
    return true;
}

} // namespace

// ---- Stays ----

bool FindInHouseStay(const QString &roomNo, QString &rsvNo, QString &manageNo, QString &guestName)
{
    // Current business place only; it fills the reservation, manage number and guest name from the
    // same row.
    return readInHouseStay(QStringLiteral("RSV_NO, MANAGE_NO, GUEST_NAME"), roomNo, false,
                           {{"RSV_NO", &rsvNo}, {"MANAGE_NO", &manageNo}, {"GUEST_NAME", &guestName}});
}

// The same search across every business place; the place the stay belongs to comes back in
// `upjang`.
bool FindInHouseStayAnyUpjang(const QString &roomNo, QString &upjang, QString &rsvNo, QString &manageNo,
                              QString &guestName)
{
    return readInHouseStay(
        QStringLiteral("UPJANG_CODE, RSV_NO, MANAGE_NO, GUEST_NAME"), roomNo, true,
        {{"UPJANG_CODE", &upjang}, {"RSV_NO", &rsvNo}, {"MANAGE_NO", &manageNo}, {"GUEST_NAME", &guestName}});
}

bool GetInHouseStayDetail(const QString &roomNo, QString &rsvNo, QString &manageNo, QString &guestName,
                          QString &masterNo, QString &mainYn, QString &checkinDate, QString &checkoutDate,
                          QString &taxYn)
{
    // Current place only. All eight outputs come from one in-house row, so together they describe
    // a single stay.
    return readInHouseStay(QStringLiteral("RSV_NO, MANAGE_NO, GUEST_NAME, MASTER_NO, MAIN_YN, CHECKIN_DATE,"
                                          " CHECKOUT_DATE, TAX_YN"),
                           roomNo, false,
                           {{"RSV_NO", &rsvNo},
                            {"MANAGE_NO", &manageNo},
                            {"GUEST_NAME", &guestName},
                            {"MASTER_NO", &masterNo},
                            {"MAIN_YN", &mainYn},
                            {"CHECKIN_DATE", &checkinDate},
                            {"CHECKOUT_DATE", &checkoutDate},
                            {"TAX_YN", &taxYn}});
}

bool GetStayRoomAndGuest(const QString &rsvNo, const QString &manageNo, QString &roomNo, QString &guestName)
{
    // Results go to locals first, so the caller's outputs change only when the read succeeded and
    // both values are present.
    QString room, guest;
    const bool read = tryRead([&] {
        LookupQuery q(QStringLiteral(
            "SELECT ROOM_NO, GUEST_NAME FROM DA010MS WHERE UPJANG_CODE = :AUPJANG_CODE"
            " AND RSV_NO = :ARSV_NO AND MANAGE_NO = CAST(CAST(:AMANAGE_NO AS TEXT) AS NUMERIC)"));
        q.bind(u"AUPJANG_CODE", CurUpjangCode).bind(u"ARSV_NO", rsvNo).bind(u"AMANAGE_NO", manageNo).open();
        room = q.text(u"ROOM_NO");
        guest = q.text(u"GUEST_NAME");
    });
    // A failed read, no row, or a row with a blank room or guest name all count as "not found".
    if (read && !room.isEmpty() && !guest.isEmpty()) {
        roomNo = room;
        guestName = guest;
        return true;
    }
    // On "not found" both outputs are cleared rather than left as they were, unlike the in-house
    // lookups above.
    roomNo.clear();
    guestName.clear();
    return false;
}

bool GetMasterStay(const QString &masterNo, QString &upjang, QString &rsvNo, QString &manageNo,
                   QString &roomNo, QString &guestName)
{
    // Returns only whether the read went through. When no group row matches, the outputs take
    // whatever text() gives for an empty result, and the call still returns true. The join on
    // RSV_NO and MANAGE_NO pairs each group room with its stay's guest name, and the ordering
    // picks the lowest place, then the lowest reservation.
    return tryRead([&] {
        LookupQuery q(QStringLiteral(
            "SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.ROOM_NO, B.GUEST_NAME FROM DA020MS A, DA010MS B"
            " WHERE A.MASTER_NO = :AMASTER_NO AND A.RSV_NO = B.RSV_NO AND A.MANAGE_NO = B.MANAGE_NO"
            " ORDER BY A.UPJANG_CODE, A.RSV_NO"));
        q.bind(u"AMASTER_NO", masterNo).open();
        upjang = q.text(u"UPJANG_CODE");
        rsvNo = q.text(u"RSV_NO");
        manageNo = q.text(u"MANAGE_NO");
        roomNo = q.text(u"ROOM_NO");
        guestName = q.text(u"GUEST_NAME");
    });
}

QString GetRsvMasterNo(const QString &upjang, const QString &rsvNo)
{
    QString masterNo;
    // A failed read is ignored and yields an empty number, exactly as when there is no main row.
    // When several rows are flagged main, the lowest MANAGE_NO supplies the master number.
    tryRead([&] {
        masterNo = LookupText(QStringLiteral("SELECT MASTER_NO FROM DA010MS WHERE UPJANG_CODE = :AUPJANG_CODE"
                                             " AND RSV_NO = :ARSV_NO AND MAIN_YN = 'Y' ORDER BY MANAGE_NO"),
                              {{u"AUPJANG_CODE", upjang}, {u"ARSV_NO", rsvNo}});
    });
    return masterNo;
}

// ---- Rooms ----

bool GetRoomInfo(const QString &roomNo, QString &roomType, QString &roomView, QString &roomStat,
                 QString &cleanStat, QString &exclusiveCode, const QString &upjang)
{
    // The status filter is appended here and bound below under the same three branches, so the SQL
    // and the bindings must always change together.
    QString sql =
        QStringLiteral("SELECT ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT, EXCLUSIVE_CODE FROM DZ020MS"
                       " WHERE ROOM_NO = :AROOM_NO AND UPJANG_CODE = :AUPJANG_CODE");
    // A "V" or "T" on entry widens the filter to either status, so a caller asking for "T" can
    // also get a vacant room.
    const bool checkinable = roomStat == QLatin1String("V") || roomStat == QLatin1String("T");
    if (checkinable)
        sql += QStringLiteral(" AND ROOM_STAT IN (:AROOM_STAT_VACANT, :AROOM_STAT_CO)");
    else if (!roomStat.isEmpty())
        sql += QStringLiteral(" AND ROOM_STAT = :AROOM_STAT");
    LookupQuery q(sql);
    q.bind(u"AROOM_NO", roomNo).bind(u"AUPJANG_CODE", upjangOrCurrent(upjang));
    if (checkinable)
        q.bind(u"AROOM_STAT_VACANT", QStringLiteral("V")).bind(u"AROOM_STAT_CO", QStringLiteral("T"));
    else if (!roomStat.isEmpty())
        q.bind(u"AROOM_STAT", roomStat);
    q.open();
    // When no row matches, every output, roomStat included, keeps its entry value. On success
    // roomStat becomes the room's actual status, so "V" passed in may come back as "T".
    if (q.isEmpty())
        return false;
    roomType = q.text(u"ROOM_TYPE");
    roomView = q.text(u"ROOM_VIEW");
    roomStat = q.text(u"ROOM_STAT");
    cleanStat = q.text(u"CLEAN_STAT");
    exclusiveCode = q.text(u"EXCLUSIVE_CODE");
    return true;
}

void GetRoomNotice(const QString &taskDate, const QString &roomNo, QString &notice)
{
    // The CASE yields NULL for a row of the current place and the other place's name otherwise. A
    // non-empty result therefore means the room number belongs to another business place.
    const QString otherPlace = LookupText(
        QStringLiteral(
            "SELECT CASE WHEN UPJANG_CODE = :AUPJANG_CODE THEN NULL"
            " ELSE (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = A.UPJANG_CODE) END AS UPJANG_NAME"
            " FROM DZ020MS A WHERE ROOM_NO = :AROOM_NO"),
        {{u"AUPJANG_CODE", CurUpjangCode}, {u"AROOM_NO", roomNo}});
    // The other-place notice takes precedence, and no block is looked up.
    if (!otherPlace.isEmpty()) {
        notice = QStringLiteral("\r\r※ '") + otherPlace + QStringLiteral("' 객실번호입니다.");
        return;
    }
    // Blocks on the task date come from two sources, each joined to DA100MS. The first is DG030MS
    // periods with broken state '1'. The second is uncancelled DA070MS periods of the current
    // place covering the date. The block status is named from code head DA011, and rows are
    // ordered by period start, so the earliest block supplies the notice.
    LookupQuery q(QStringLiteral(
        "SELECT D.DETAIL_NAME, REMARKS,"
        " concat(TO_CHAR(TO_DATE(DATE_FROM, 'YYYYMMDD'), 'YYYY-MM-DD'), ' ~ ',"
        "        TO_CHAR(TO_DATE(DATE_TO, 'YYYYMMDD'), 'YYYY-MM-DD')) AS DURATION"
        " FROM (SELECT A.BLOCK_STAT, A.REMARKS, B.DATE_FROM, B.DATE_TO FROM DA100MS A, DG030MS B"
        "        WHERE A.TASK_DATE = :ATASK_DATE AND A.ROOM_NO = :AROOM_NO AND A.ROOM_NO = B.ROOM_NO"
        "          AND A.TASK_DATE BETWEEN B.DATE_FROM AND B.DATE_TO AND B.BROKEN_STATE = '1'"
        "       UNION ALL"
        "       SELECT A.BLOCK_STAT, A.REMARKS, B.DATE_FROM, B.DATE_TO FROM DA100MS A, DA070MS B"
        "        WHERE A.TASK_DATE = :ATASK_DATE AND A.ROOM_NO = :AROOM_NO AND A.ROOM_NO = B.ROOM_NO"
        "          AND B.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN B.DATE_FROM AND B.DATE_TO"
        "          AND B.CANCEL_YN = 'N') C, ZX010MS D"
        " WHERE HEAD = 'DA011' AND C.BLOCK_STAT = D.DETAIL"
        " ORDER BY C.DATE_FROM"));
    q.bind(u"ATASK_DATE", taskDate).bind(u"AROOM_NO", roomNo).bind(u"AUPJANG_CODE", CurUpjangCode).open();
    const QString name = q.text(u"DETAIL_NAME"), remarks = q.text(u"REMARKS");
    // A period without a row reads " ~ "; with one it always has its dates.
    const QString duration = q.isEmpty() ? QString() : q.text(u"DURATION");
    // All three parts blank means no block, and the notice is cleared. Otherwise it is two
    // carriage returns, then name, remarks and period, one per line.
    if (name.isEmpty() && remarks.isEmpty() && duration.isEmpty())
        notice.clear();
    else
        notice = QStringLiteral("\r\r") + name + u'\r' + remarks + u'\r' + duration;
}

bool PickRoomByStatus(const QString &taskDate, const QString &dong, const QString &floor, QString &roomType,
                      QString &roomView, QString &roomStat, QString &cleanStat, QString &exclusiveCode,
                      QString &roomNo, const QString &upjang)
{
    // The four preset filters are passed to the picker's constructor together with the task date,
    // dong, floor and place. The outputs are written only on acceptance, from the picker dataset's
    // current row.
    TfrmDAH030 popup(nullptr, taskDate, dong, floor, roomType, roomView, roomStat, cleanStat, upjang);
    const bool ok = RunModal(popup) == QDialog::Accepted;
    if (ok) {
        const TClientDataSet &ds = popup.cdsQuery;
        roomType = ds.fieldByName(u"ROOM_TYPE").asString();
        roomView = ds.fieldByName(u"ROOM_VIEW").asString();
        roomStat = ds.fieldByName(u"ROOM_STAT").asString();
        cleanStat = ds.fieldByName(u"CLEAN_STAT").asString();
        exclusiveCode = ds.fieldByName(u"EXCLUSIVE_CODE").asString();
        roomNo = ds.fieldByName(u"ROOM_NO").asString();
    }
    // The picker's dataset is closed whether or not a room was confirmed.
    popup.cdsQuery.close();
    return ok;
}

namespace {

// Runs the in-house picker on the current business place; `fill` reads the confirmed row.
bool pickInHouse(bool anyUpjang, const std::function<void(TfrmDZP030 &)> &fill)
{
    // The in-house picker's business-place combo is preset to the current place; only the
    // any-place variant lets the clerk change it.
    TfrmDZP030 popup(nullptr);
    popup.ensurePolished(); // fills the business-place combo
    // Setting the value comes after ensurePolished, since the combo is filled only then.
    popup.cboUpjang->setValue(CurUpjangCode);
    // When disabled, the picker stays on CurUpjangCode, so the single-place variants can only
    // return stays of the current place.
    popup.cboUpjang->setEnabled(anyUpjang);
    const bool ok = RunModal(popup) == QDialog::Accepted;
    // `fill` runs only on acceptance, so a cancelled picker leaves every caller output as it was.
    if (ok)
        fill(popup);
    popup.cdsGrid.close();
    popup.cdsGroup.close();
    return ok;
}

QString guestOrEvent(const TfrmDZP030 &p)
{
    // Page 0 supplies GUEST_NAME; any other page supplies EVENT_NAME.
    return p.result(p.pageShown() == 0 ? u"GUEST_NAME" : u"EVENT_NAME");
}

} // namespace

bool PickInHouseRoom(QString &rsvNo, QString &manageNo, QString &roomNo, QString &guestName)
{
    // Current place only; the reservation, manage number and room come from the confirmed picker
    // row.
    return pickInHouse(false, [&](TfrmDZP030 &p) {
        rsvNo = p.result(u"RSV_NO");
        manageNo = p.result(u"MANAGE_NO");
        roomNo = p.result(u"ROOM_NO");
        guestName = guestOrEvent(p);
    });
}

bool PickInHouseRoomAnyUpjang(QString &upjang, QString &rsvNo, QString &manageNo, QString &roomNo,
                              QString &guestName)
{
    // The business place of the chosen row is returned as well, since the clerk may have switched
    // it in the combo.
    return pickInHouse(true, [&](TfrmDZP030 &p) {
        upjang = p.result(u"UPJANG_CODE");
        rsvNo = p.result(u"RSV_NO");
        manageNo = p.result(u"MANAGE_NO");
        roomNo = p.result(u"ROOM_NO");
        guestName = guestOrEvent(p);
    });
}

bool PickInHouseRoomDetail(QString &rsvNo, QString &manageNo, QString &roomNo, QString &masterNo,
                           QString &mainYn, QString &checkinDate, QString &checkoutDate)
{
    // Every output except mainYn is overwritten from the confirmed row.
    return pickInHouse(false, [&](TfrmDZP030 &p) {
        rsvNo = p.result(u"RSV_NO");
        manageNo = p.result(u"MANAGE_NO");
        roomNo = p.result(u"ROOM_NO");
        masterNo = p.result(u"MASTER_NO");
        // the groups page has no main flag: the caller's value stays
        if (p.pageShown() == 0)
            mainYn = p.result(u"MAIN_YN");
        checkinDate = p.result(u"CHECKIN_DATE");
        checkoutDate = p.result(u"CHECKOUT_DATE");
    });
}

// ---- Members ----

namespace {

void clearMemberFields(TMemberInfo &info)
{
    // Twelve fields are cleared so that each caller starts from blank values.
    for (QString *f : {&info.MEMBER_NO, &info.MEMBER_NAME, &info.ID_NO, &info.MEMBER_INFO, &info.GUEST_TYPE,
                       &info.GUEST_TYPE_NAME, &info.HOME_TEL, &info.MOBILE_TEL, &info.HOME_POST,
                       &info.HOME_ADDRESS1, &info.HOME_ADDRESS2, &info.ROOM_NO})
        f->clear();
}

void setGuestType(TMemberInfo &info, const QString &guestType)
{
    info.GUEST_TYPE = guestType;
    // The guest type name is read from code group Z0006, the same group the member query uses for
    // GUEST_TYPE_NAME.
    info.GUEST_TYPE_NAME = GetCodeName(QStringLiteral("Z0006"), guestType, false, {});
}

// An identity number of `length` characters is shown as its first six, "-", the rest.
QString idWithDash(const QString &id, int length)
{
    // For example, with length 13 the value '1234561234567' becomes '123456-1234567'; any other
    // length is returned unchanged.
    return id.size() == length ? id.left(6) + u'-' + id.mid(6) : id;
}

} // namespace

bool GetMemberInfo(const QString &memberNo, TMemberInfo &info)
{
    // Cleared first, so each return path leaves in `info` only what that path sets.
    clearMemberFields(info);
    // No member number is accepted: `info` then carries only guest type 201 and its name.
    if (memberNo.isEmpty()) {
        setGuestType(info, QStringLiteral("201"));
        return true;
    }
    // The read goes into a separate TMemberInfo, so a failed read or a cancelled membership leaves
    // `info` cleared.
    TMemberInfo read;
    QString cancelDate;
    const bool ok = tryRead([&] {
        LookupQuery q(QStringLiteral(
            "SELECT MEMBER_NAME, FN_ZA010MS_04(ID_NO) AS ID_NO, GUEST_TYPE,"
            " FN_GET_CODE_NAME(:AGUEST_TYPE, GUEST_TYPE) AS GUEST_TYPE_NAME, MEMBER_INFO, CANCEL_DATE,"
            " FN_ZA010MS_04(HOME_TEL) AS HOME_TEL, FN_ZA010MS_04(MOBILE_TEL) AS MOBILE_TEL, HOME_POST,"
            " FN_ZA010MS_04(HOME_ADDRESS1) AS HOME_ADDRESS1, FN_ZA010MS_04(HOME_ADDRESS2) AS HOME_ADDRESS2,"
            " EXCLUSIVE_ROOM_NO AS ROOM_NO FROM BB010VE WHERE MEMBER_NO = :AMEMBER_NO"));
        // The number is normalised by NormalizeNo10 for the lookup, while the MEMBER_NO stored in
        // `info` is the caller's text as given.
        q.bind(u"AGUEST_TYPE", QStringLiteral("Z0006")).bind(u"AMEMBER_NO", NormalizeNo10(memberNo)).open();
        read.MEMBER_NAME = q.text(u"MEMBER_NAME");
        read.ID_NO = q.text(u"ID_NO");
        read.GUEST_TYPE = q.text(u"GUEST_TYPE");
        read.GUEST_TYPE_NAME = q.text(u"GUEST_TYPE_NAME");
        read.MEMBER_INFO = q.text(u"MEMBER_INFO");
        read.HOME_TEL = q.text(u"HOME_TEL");
        read.MOBILE_TEL = q.text(u"MOBILE_TEL");
        read.HOME_POST = q.text(u"HOME_POST");
        read.HOME_ADDRESS1 = q.text(u"HOME_ADDRESS1");
        read.HOME_ADDRESS2 = q.text(u"HOME_ADDRESS2");
        read.ROOM_NO = q.text(u"ROOM_NO");
        cancelDate = q.text(u"CANCEL_DATE");
    });
    if (!ok)
        return false;
    // No member row means the number is still accepted, with a default guest type: 201 when
    // MembershipHotel is set, 402 otherwise.
    if (read.MEMBER_NAME.isEmpty()) {
        setGuestType(info, MembershipHotel ? QStringLiteral("201") : QStringLiteral("402"));
        return true;
    }
    // A cancelled membership reports its error here and returns false, with `info` left cleared.
    if (!cancelDate.isEmpty()) {
        ShowErrorDialog(QStringLiteral("해약된 회원번호입니다."));
        return false;
    }
    info.MEMBER_NO = memberNo;
    info.MEMBER_NAME = read.MEMBER_NAME;
    // This identity number is dashed only at exactly 20 characters, whereas the member popup's is
    // dashed at 13.
    info.ID_NO = idWithDash(read.ID_NO, 20);
    info.GUEST_TYPE = read.GUEST_TYPE;
    info.GUEST_TYPE_NAME = read.GUEST_TYPE_NAME;
    info.MEMBER_INFO = read.MEMBER_INFO;
    info.HOME_TEL = read.HOME_TEL;
    info.MOBILE_TEL = read.MOBILE_TEL;
    info.HOME_POST = read.HOME_POST;
    info.HOME_ADDRESS1 = read.HOME_ADDRESS1;
    info.HOME_ADDRESS2 = read.HOME_ADDRESS2;
    info.ROOM_NO = read.ROOM_NO;
    return true;
}

bool SearchMemberInfo(const QString &searchText, TMemberInfo &info)
{
    clearMemberFields(info);
    // Cleared first, so a cancelled search returns false with `info` empty.
    TfrmDAH020 popup(nullptr, searchText);
    const bool ok = RunModal(popup) == QDialog::Accepted;
    if (ok) {
        const TClientDataSet &ds = popup.cdsQuery;
        info.MEMBER_NO = ds.fieldByName(u"MEMBER_NO").asString();
        info.MEMBER_NAME = ds.fieldByName(u"MEMBER_NAME").asString();
        info.GUEST_TYPE = ds.fieldByName(u"GUEST_TYPE").asString();
        info.GUEST_TYPE_NAME = ds.fieldByName(u"GUEST_TYPE_NAME").asString();
        info.MEMBER_INFO = ds.fieldByName(u"MEMBER_INFO").asString();
        info.MOBILE_TEL = ds.fieldByName(u"MOBILE_TEL").asString();
        info.ROOM_NO = ds.fieldByName(u"ROOM_NO").asString();
        info.ID_NO = idWithDash(ds.fieldByName(u"ID_NO").asString(), 13);
        // Phone, postcode and addresses come from row 0 of the popup's address grid, columns 1 to
        // 4, not from its dataset.
        const TRealGrid &address = *popup.rgrAddress;
        info.HOME_TEL = address.cells(1, 0);
        info.HOME_POST = address.cells(2, 0);
        info.HOME_ADDRESS1 = address.cells(3, 0);
        info.HOME_ADDRESS2 = address.cells(4, 0);
    }
    popup.cdsQuery.close();
    return ok;
}

bool LoadMemberPhoto(const QString &memberNo, QLabel *image)
{
    // The label is cleared first, so every false return leaves it blank.
    image->clear();
    // Only a number of exactly ten characters is looked up.
    if (memberNo.size() != 10)
        return false;
    LookupQuery q(
        QStringLiteral("SELECT MEMBER_NO, MEMBER_PHOTO FROM BX010MS WHERE MEMBER_NO = :AMEMBER_NO"));
    q.bind(u"AMEMBER_NO", memberNo).open();
    if (q.text(u"MEMBER_NO").isEmpty())
        return false;
    const QByteArray photo = q.field(u"MEMBER_PHOTO").asBytes();
    QImage picture;
    // The decoder is chosen from the bytes: a seventh byte of 'J' selects JPEG, and a leading 'B'
    // selects bitmap. Any other content is not decoded.
    if (photo.size() > 6 && photo.at(6) == 'J')
        picture.loadFromData(photo, "JPG");
    else if (!photo.isEmpty() && photo.at(0) == 'B')
        picture.loadFromData(photo, "BMP");
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(picture));
    // Returns true for any photograph row, even when the bytes match neither format or fail to
    // decode; in that case the label stays empty.
    return true;
}

void ShowMemberUseDates(const QString &memberNo, TRealGrid &grid)
{
    // Rows are cleared first. An empty number leaves the grid empty without calling the procedure.
    grid.clearRows();
    if (memberNo.isEmpty())
        return;
    RequireConnection();
    // The stored procedure object on frmDZD000 is shared between calls, so its parameters are
    // cleared and rebound each time.
    StoredProc &proc = frmDZD000->prcUseDate;
    proc.clearParams();
    proc.bind(u"AMEMBER_NO", memberNo);
    proc.execProc();
    // Six groups of six outputs, one group per row; the grid's columns take them in order.
    static const char *const rows[] = {"AHANDO_", "AUSE_", "ARSV_", "AREMAIN_", "AMOM_USE_", "AMOM_RSV_"};
    static const char *const columns[] = {"NAME", "TOT", "DAY", "WEEK", "SUM", "WIN"};
    for (const char *row : rows) {
        QStringList cells;
        // Each output parameter is named by row prefix plus column suffix, for example AUSE_ plus
        // DAY gives AUSE_DAY. A grid with fewer than six columns takes only that many values per
        // row.
        for (int c = 0; c < grid.colCount() && c < 6; ++c)
            cells << proc.paramByName(QString::fromLatin1(row) + QLatin1String(columns[c])).asString();
        grid.appendRow(RowStatus::Unchanged, cells);
    }
    // The procedure is closed after the six rows have been appended.
    proc.close();
}

bool CheckExclusiveRoomMember(const QString &roomNo, const QString &memberNo)
{
    RequireConnection();
    StoredProc &proc = frmDZD000->prcCheckExclusiveRoomMember;
    proc.clearParams();
    proc.bind(u"AROOM_NO", roomNo);
    proc.bind(u"AMEMBER_NO", memberNo);
    proc.execProc();
    // Only AOTHER_MEMBER = 'Y' refuses. Any other value, including empty, allows the member.
    const bool other = proc.paramByName(u"AOTHER_MEMBER").asString() == QLatin1String("Y");
    proc.close();
    return !other;
}

QString GetExclusiveRoomMember(const QString &roomNo)
{
    int count = 0;
    QString memberNo;
    {
        // The inner scope ends the query before the owner list may be shown. It selects the
        // sequence-'00' member of every uncancelled contract holding the room, ordered by member
        // number.
        LookupQuery q(QStringLiteral("SELECT B.MEMBER_NO FROM AA010MS A, BA020MS B"
                                     " WHERE A.EXCLUSIVE_ROOM_NO = :AROOM_NO AND A.CANCEL_DATE IS NULL"
                                     " AND A.APPLICATION_NO = B.APPLICATION_NO AND B.APPLICATION_SEQ = '00'"
                                     " ORDER BY B.MEMBER_NO"));
        q.bind(u"AROOM_NO", roomNo).open();
        count = q.recordCount();
        memberNo = q.text(u"MEMBER_NO");
    }
    // Zero rows give an empty number and one row gives that member. Only several rows open the
    // owner list.
    if (count <= 1)
        return memberNo;
    TfrmDAH120 popup(nullptr, roomNo);
    // A cancelled owner list returns an empty number.
    const QString chosen = RunModal(popup) == QDialog::Accepted
                               ? popup.cdsQuery.fieldByName(u"MEMBER_NO").asString()
                               : QString();
    popup.cdsQuery.close();
    return chosen;
}

bool IsSameMainMember(const QString &memberNo1, const QString &memberNo2)
{
    // Each member fills one column of a single combined row, and MAX over the union merges the
    // two. Example: mains 'A' and 'A' give true; mains 'A' and 'B' give false. If only one member
    // exists, the other column is '' and the result is false. If neither exists, both read empty
    // and the result is true.
    LookupQuery q(QStringLiteral(
        "SELECT MAX(MAIN_MEMBER_NO1) AS MAIN_MEMBER_NO1, MAX(MAIN_MEMBER_NO2) AS MAIN_MEMBER_NO2"
        " FROM (SELECT MAIN_MEMBER_NO AS MAIN_MEMBER_NO1, '' AS MAIN_MEMBER_NO2 FROM BB010MS"
        "        WHERE MEMBER_NO = :AMEMBER_NO1"
        "       UNION ALL"
        "       SELECT '' AS MAIN_MEMBER_NO1, MAIN_MEMBER_NO AS MAIN_MEMBER_NO2 FROM BB010MS"
        "        WHERE MEMBER_NO = :AMEMBER_NO2) X"));
    q.bind(u"AMEMBER_NO1", memberNo1).bind(u"AMEMBER_NO2", memberNo2).open();
    return q.text(u"MAIN_MEMBER_NO1") == q.text(u"MAIN_MEMBER_NO2");
}
