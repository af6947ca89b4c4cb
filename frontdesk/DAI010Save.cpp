/*
 * Writes a check-in to the database as a chain of stored-procedure calls on the shared connection.
 * WriteCheckIn registers the screen's room, unless the main room is already in house, and then
 * each added room marked "N". Each registration goes through writeRegistration, whose server-drawn
 * management number keys that room's morning call, rates, routing and cars, and is collected into
 * TCheckInResult. One CheckInCall is reused for every procedure, and a missing number throws
 * EAppError, which stops all later writes. OtherTypeAmounts caches season lookups while pricing
 * added rooms of another room type.
 */
#include "DAI010Save.h"

#include "app/base/Helpers.h"
#include "app/base/LookupQuery.h"
#include "app/base/ZZD000.h"
#include "common/Numbering.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"

#include <QDate>
#include <QHash>

namespace {

// Prefixes the screen's room's change reasons only; an empty reason is still written as the bare
// mark, and added rooms get their reasons unmarked.
const QString kCheckInMark = QStringLiteral("[C/I] ");

// One procedure call of the check-in on the shared connection: the values by name,
// the author stamped, a refusal thrown with its text.
class CheckInCall
{
public:
    // The connection is set once here, and the author is kept so that every run is stamped with
    // it.
    explicit CheckInCall(const WriteAuthor &author) : m_author(author)
    {
        m_proc.setConnection(&frmZZD000->dbsDB);
    }
    // Clearing the parameters keeps values bound for the previous procedure out of the next one;
    // returning *this lets the bindings chain.
    CheckInCall &proc(const QString &name)
    {
        m_proc.setProcName(name);
        m_proc.clearParams();
        return *this;
    }
    CheckInCall &set(QStringView name, const QString &value)
    {
        m_proc.bind(name, value);
        return *this;
    }
    // Closes after each run so the same StoredProc can take the next procedure; outputs must be
    // read before the next proc() clears the parameters.
    void run()
    {
        m_proc.execChecked(m_author);
        m_proc.close();
    }
    // an output of the call just run
    QString output(QStringView name) { return m_proc.paramByName(name).asString(); }

private:
    StoredProc m_proc;
    WriteAuthor m_author;
};

// The values one registration differs in: the screen's room or an added one.
struct TRegRoom
{
    // An empty callTime means the room gets no morning call.
    QString roomNo, roomType, guestName, mainYn, areaCode, roomReason, dateReason, rateReason, callTime;
};

// The registration of a room: its management number is drawn by the server and handed
// back; a stay of no group (masterNo empty) is its own master.
QString writeRegistration(CheckInCall &call, const TCheckInStay &s, const TRegRoom &room,
                          const QString &masterNo)
{
    // AORI_CHECKOUT_DATE repeats the checkout date, ARESULT_MEMBER_NO repeats the member number,
    // and AOUT_YN is fixed at "N" for a new registration.
    call.proc(QStringLiteral("PR_DAI010_01"))
        .set(u"AUPJANG_CODE", s.UPJANG_CODE)
        .set(u"ARSV_NO", s.RSV_NO)
        .set(u"ACHECKIN_DATE", s.CHECKIN_DATE)
        .set(u"ACHECKOUT_DATE", s.CHECKOUT_DATE)
        .set(u"AORI_CHECKOUT_DATE", s.CHECKOUT_DATE)
        .set(u"AROOM_NO", room.roomNo)
        .set(u"AGUEST_TYPE", s.GUEST_TYPE)
        .set(u"AACCEPT_MEMBER_NO", s.ACCEPT_MEMBER_NO)
        .set(u"AMEMBER_NO", s.MEMBER_NO)
        .set(u"ARESULT_MEMBER_NO", s.MEMBER_NO)
        .set(u"AMEMBER_NAME", s.MEMBER_NAME)
        .set(u"AUSER_CODE", s.USER_CODE)
        .set(u"AID_NO", s.ID_NO)
        .set(u"AGUEST_NAME", room.guestName)
        .set(u"AEVENT_NO", s.EVENT_NO)
        .set(u"ATAX_YN", s.TAX_YN)
        .set(u"ACHECKIN_TYPE", s.CHECKIN_TYPE)
        .set(u"AMARKET_SEGMENT", s.MARKET_SEGMENT)
        .set(u"AMARKET_SEGMENT_SE", s.MARKET_SEGMENT_SE)
        .set(u"ARATE_TYPE", s.RATE_TYPE)
        .set(u"ARSV_GUBUN", s.RSV_GUBUN)
        .set(u"APERSON_CNT", s.PERSON_CNT)
        .set(u"AOVER_PERSON", s.OVER_PERSON)
        .set(u"AAREA_CODE", room.areaCode)
        .set(u"ANATION_CODE", s.NATION_CODE)
        .set(u"AVIP_YN", s.VIP_YN)
        .set(u"AHOME_TEL", s.HOME_TEL)
        .set(u"AMOBILE_TEL", s.MOBILE_TEL)
        .set(u"AZIP_CODE", s.ZIP_CODE)
        .set(u"AADDRESS1", s.ADDRESS1)
        .set(u"AADDRESS2", s.ADDRESS2)
        .set(u"AMAIN_YN", room.mainYn)
        .set(u"ASECRET_YN", s.SECRET_YN)
        .set(u"AMASTER_NO", masterNo)
        .set(u"AOUT_YN", QStringLiteral("N"))
        .set(u"AREMARKS", s.REMARKS)
        .set(u"ADONG_GUBUN", s.DONG_GUBUN)
        .set(u"ACHANGE_ROOM_REASON", room.roomReason)
        .set(u"ACHANGE_DATE_REASON", room.dateReason)
        .run();
    // Checked before returning so that morning call, rate, routing and car rows are never written
    // under an empty management number.
    const QString manageNo = call.output(u"AMANAGE_NO");
    if (manageNo.isEmpty())
        throw EAppError(QStringLiteral("관리번호 인출 시 에러 발생"));
    return manageNo;
}

void writeMorningCall(CheckInCall &call, const TCheckInStay &s, const TRegRoom &room, const QString &manageNo)
{
    if (room.callTime.isEmpty())
        return;
    // AFORCE_YN is always "Y" here.
    call.proc(QStringLiteral("PR_DFI010_01"))
        .set(u"ATASK_DATE", s.TASK_DATE)
        .set(u"AROOM_NO", room.roomNo)
        .set(u"ACALL_TIME", room.callTime)
        .set(u"AUPJANG_CODE", s.UPJANG_CODE)
        .set(u"ARSV_NO", s.RSV_NO)
        .set(u"AMANAGE_NO", manageNo)
        .set(u"AFORCE_YN", QStringLiteral("Y"))
        .run();
}

void writeRouting(CheckInCall &call, const TCheckInStay &s, const QString &manageNo)
{
    // Routing is written only when the stay asks for its default routing.
    if (!s.defaultRouting)
        return;
    call.proc(QStringLiteral("PR_DAI010_06"))
        .set(u"AUPJANG_CODE", s.UPJANG_CODE)
        .set(u"ARSV_NO", s.RSV_NO)
        .set(u"AMANAGE_NO", manageNo)
        .run();
}

void writeCars(CheckInCall &call, const TCheckInStay &s, const QString &manageNo)
{
    for (const TCarInfo &car : s.cars) {
        // Cars with EDITSTATUS "3" are skipped; the rest go in as status "2" with an empty
        // sequence number.
        if (car.EDITSTATUS == QLatin1String("3"))
            continue;
        call.proc(QStringLiteral("PR_DAI060_01"))
            .set(u"AUPJANG_CODE", s.UPJANG_CODE)
            .set(u"ARSV_NO", s.RSV_NO)
            .set(u"AMANAGE_NO", manageNo)
            .set(u"ASEQ_NO", QString())
            .set(u"ACAR_NO", car.CAR_NO)
            .set(u"ATEL_NO", car.TEL_NO)
            .set(u"APRINT_YN", car.PRINT_YN)
            .set(u"AEDITSTATUS", QStringLiteral("2"))
            .run();
    }
}

// The standard amounts of an added room of another room type, night by night. A night
// in the business date's season takes the amount loaded for the type; a night of
// another season takes that season's list price, so a stay across a season change is
// priced as it is sold.
class OtherTypeAmounts
{
public:
    // Holds a reference to the stay, so it must not outlive it.
    explicit OtherTypeAmounts(const TCheckInStay &stay) : m_stay(stay) {}

    QString amount(const TRoomRate &night, const QString &roomNo, const QString &roomType)
    {
        // The calendar's season for the night's date, or the night's own MENU_ITEM1 when the
        // calendar has none.
        const QString season = seasonOf(night.USE_DATE, night.MENU_ITEM1);
        if (season == businessSeason()) {
            // The keys and amounts are parallel lists, so the index is bounds-checked against the
            // amounts; a missing or empty amount falls through to the list price.
            const qsizetype at = m_stay.ratePerTypeKeys.indexOf(roomType);
            if (at >= 0 && at < m_stay.ratePerTypeAmounts.size() &&
                !m_stay.ratePerTypeAmounts.at(at).isEmpty())
                return m_stay.ratePerTypeAmounts.at(at);
        }
        // Prices the night as the same menu line with the season and the room type replaced, valid
        // on the night's date.
        const QString price = LookupText(
            QStringLiteral(
                "SELECT UNIT_AMT FROM JB010MS WHERE UPJANG_CODE = :AUPJANG_CODE"
                " AND MENU_CODE = :AMENU_CODE AND MENU_ITEM1 = :AMENU_ITEM1 AND MENU_ITEM2 = :AMENU_ITEM2"
                " AND MENU_ITEM3 = :AMENU_ITEM3 AND MENU_ITEM4 = :AMENU_ITEM4 AND MENU_ITEM5 = :AMENU_ITEM5"
                " AND USE_YN = 'Y' AND :AUSE_DATE BETWEEN DATE_FROM AND DATE_TO"),
            {{u"AUPJANG_CODE", m_stay.UPJANG_CODE},
             {u"AMENU_CODE", night.MENU_CODE},
             {u"AMENU_ITEM1", season},
             {u"AMENU_ITEM2", night.MENU_ITEM2},
             {u"AMENU_ITEM3", roomType},
             {u"AMENU_ITEM4", night.MENU_ITEM4},
             {u"AMENU_ITEM5", night.MENU_ITEM5},
             {u"AUSE_DATE", night.USE_DATE}});
        // The message gives the room, the type and the night's yyyyMMdd date shown as yyyy-MM-dd.
        if (price.isEmpty())
            throw EAppError(QStringLiteral("%1호 객실유형(%2)의 %3 기준요금이 없습니다.")
                                .arg(roomNo, roomType,
                                     QDate::fromString(night.USE_DATE, u"yyyyMMdd").toString(u"yyyy-MM-dd")));
        return price;
    }

private:
    QString seasonOf(const QString &date, const QString &fallback)
    {
        // One query per distinct date; later nights on the same date come from the cache.
        auto it = m_seasons.constFind(date);
        if (it == m_seasons.constEnd()) {
            const QString season =
                LookupText(QStringLiteral("SELECT HOTEL_SEASON_CODE FROM CX011MS"
                                          " WHERE UPJANG_CODE = :AUPJANG_CODE AND USE_DATE = :AUSE_DATE"),
                           {{u"AUPJANG_CODE", m_stay.UPJANG_CODE}, {u"AUSE_DATE", date}});
            // The first fallback given for a date is the one cached; a later call for that date
            // with another fallback still gets it.
            it = m_seasons.insert(date, season.isEmpty() ? fallback : season);
        }
        return *it;
    }
    QString businessSeason()
    {
        // Computed once with an empty fallback, so a task date missing from the calendar gives an
        // empty business season.
        if (!m_businessKnown) {
            m_business = seasonOf(m_stay.TASK_DATE, QString());
            m_businessKnown = true;
        }
        return m_business;
    }

    const TCheckInStay &m_stay;
    // Date to season, filled lazily by seasonOf.
    QHash<QString, QString> m_seasons;
    QString m_business;
    bool m_businessKnown = false;
};

void writeRates(CheckInCall &call, const TCheckInStay &s, const TRegRoom &room, const QString &manageNo,
                OtherTypeAmounts *otherType)
{
    // One PR_DAI010_02 row per night of the stay.
    for (const TRoomRate &night : s.rates) {
        QString roomType = night.MENU_ITEM3;
        QString standard = night.STANDARD_AMT;
        QString discount = night.HALIN_RATE;
        // Only added rooms pass otherType, so the screen's room always keeps the loaded rates; an
        // added room of the same type or without a type keeps them too.
        if (otherType && !room.roomType.isEmpty() && room.roomType != night.MENU_ITEM3) {
            roomType = room.roomType;
            standard = otherType->amount(night, room.roomNo, room.roomType);
            // The unit amount stays the night's own, so only the standard amount and the discount
            // rate derived from it change for the other room type.
            discount = CalcDiscountRateText(standard, night.UNIT_AMT);
        }
        // AMENU_ITEM1 stays the night's own code even when the price came from another season.
        call.proc(QStringLiteral("PR_DAI010_02"))
            .set(u"ATASK_DATE", night.USE_DATE)
            .set(u"AUPJANG_CODE", s.UPJANG_CODE)
            .set(u"ARSV_NO", s.RSV_NO)
            .set(u"AMANAGE_NO", manageNo)
            .set(u"ACHECKIN_TYPE", s.CHECKIN_TYPE)
            .set(u"AMENU_CODE", night.MENU_CODE)
            .set(u"AMENU_ITEM1", night.MENU_ITEM1)
            .set(u"AMENU_ITEM2", night.MENU_ITEM2)
            .set(u"AMENU_ITEM3", roomType)
            .set(u"AMENU_ITEM4", night.MENU_ITEM4)
            .set(u"AMENU_ITEM5", night.MENU_ITEM5)
            .set(u"AMOM_OVER_YN", night.MOM_OVER)
            .set(u"ASTANDARD_AMT", standard)
            .set(u"AHALIN_RATE", discount)
            .set(u"AUNIT_AMT", night.UNIT_AMT)
            .set(u"AFNB_AMT", night.FNB_AMT)
            .set(u"ACHANGE_RATE_REASON", room.rateReason)
            .run();
    }
}

} // namespace

void WriteCheckIn(const TCheckInStay &stay, const WriteAuthor &author, TCheckInResult &result)
{
    // Reset so that numbers from an earlier call never reach the caller.
    result = TCheckInResult();
    CheckInCall call(author);
    // MAIN_YN "Y" makes the screen's room the head of a group.
    const bool group = stay.MAIN_YN == QLatin1String("Y");
    QString masterNo;

    // With the main room already in house, the reservation's existing master number is fetched and
    // the screen's room is not registered again; only added rooms are written.
    if (stay.EXIST_MAIN_ROOM) {
        masterNo = GetRsvMasterNo(stay.UPJANG_CODE, stay.RSV_NO);
        if (masterNo.isEmpty())
            throw EAppError(QStringLiteral("Master 번호 인출 시 에러 발생 - 1"));
    } else {
        // A new master number is drawn only for a group; a single stay leaves masterNo empty.
        if (group) {
            masterNo = GetNewMasterNo();
            if (masterNo.isEmpty())
                throw EAppError(QStringLiteral("Master 번호 인출 시 에러 발생 - 2"));
        }
        TRegRoom room;
        room.roomNo = stay.ROOM_NO;
        room.roomType = stay.ROOM_TYPE;
        room.guestName = stay.GUEST_NAME;
        room.mainYn = stay.MAIN_YN;
        room.areaCode = stay.AREA_CODE;
        room.roomReason = kCheckInMark + stay.roomChangeReason;
        room.dateReason = kCheckInMark + stay.dateChangeReason;
        room.rateReason = kCheckInMark + stay.rateChangeReason;
        room.callTime = stay.CALL_TIME;

        // Reports each room before its writes begin.
        if (stay.onRoom)
            stay.onRoom(room.roomNo);
        const QString manageNo = writeRegistration(call, stay, room, masterNo);
        writeMorningCall(call, stay, room, manageNo);
        call.proc(QStringLiteral("PR_DAI020_33"))
            .set(u"ATASK_DATE", stay.TASK_DATE)
            .set(u"AUPJANG_CODE", stay.UPJANG_CODE)
            .set(u"ARSV_NO", stay.RSV_NO)
            .set(u"AMANAGE_NO", manageNo)
            .set(u"AROOM_NO", stay.ROOM_NO)
            .set(u"AROOM_TYPE", stay.ROOM_TYPE)
            .set(u"AGUEST_NAME", stay.GUEST_NAME)
            .set(u"ACHECKIN_DATE", stay.CHECKIN_DATE)
            .set(u"ACHECKOUT_DATE", stay.CHECKOUT_DATE)
            .set(u"AEMAIL", stay.EMAIL)
            .run();
        // Links the room to its new master number, for a group only.
        if (group)
            call.proc(QStringLiteral("PR_DAI030_01"))
                .set(u"AMASTER_NO", masterNo)
                .set(u"AUPJANG_CODE", stay.UPJANG_CODE)
                .set(u"ARSV_NO", stay.RSV_NO)
                .set(u"AMANAGE_NO", manageNo)
                .set(u"AROOM_NO", stay.ROOM_NO)
                .run();
        // Passing nullptr keeps the screen's room on the rates as loaded.
        writeRates(call, stay, room, manageNo, nullptr);
        // The bill is opened only when the stay asks for it.
        if (stay.makeBill)
            call.proc(QStringLiteral("PR_DCH010_01"))
                .set(u"AUPJANG_CODE", stay.UPJANG_CODE)
                .set(u"ARSV_NO", stay.RSV_NO)
                .set(u"AMANAGE_NO", manageNo)
                .run();
        writeRouting(call, stay, manageNo);
        writeCars(call, stay, manageNo);
        result.manageNo = manageNo;
    }

    // Shared by all added rooms so that each date's season is looked up once.
    OtherTypeAmounts otherType(stay);
    // False only when the main room was already in house; otherwise the cars were just written
    // with the screen's room.
    bool carsStored = !stay.EXIST_MAIN_ROOM;
    for (const TCIRoomInfo &added : stay.addedRooms) {
        // Added rooms not marked "N", such as the main one, are skipped.
        if (added.MAIN_YN != QLatin1String("N"))
            continue;
        TRegRoom room;
        room.roomNo = added.ROOM_NO;
        room.roomType = added.ROOM_TYPE;
        room.guestName = added.GUEST_NAME;
        room.mainYn = QStringLiteral("N");
        room.roomReason = stay.roomChangeReason;
        room.dateReason = stay.dateChangeReason;
        room.rateReason = stay.rateChangeReason;
        room.callTime = added.CALL_TIME;

        if (stay.onRoom)
            stay.onRoom(room.roomNo);
        const QString manageNo = writeRegistration(call, stay, room, masterNo);
        writeMorningCall(call, stay, room, manageNo);
        writeRates(call, stay, room, manageNo, &otherType);
        writeRouting(call, stay, manageNo);
        // with the main room already in house the cars come with the first room added now
        if (!carsStored) {
            writeCars(call, stay, manageNo);
            carsStored = true;
        }
        // Kept in the order the rooms were written.
        result.addedManageNos << manageNo;
    }
    // Empty for a single stay that is not part of a group.
    result.masterNo = masterNo;
}
