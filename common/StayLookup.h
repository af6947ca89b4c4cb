#pragma once

#include <QString>

class QLabel;
class TRealGrid;
struct TMemberInfo;

// Stays, rooms and members: who is in a room, which stay is this, what state a room is
// in, which member is this and may he have this exclusive room. Statements follow the
// library's pattern (app/base/LookupQuery.h); a read that may fail runs under a savepoint
// so a caller's transaction survives it.

// ---- Stays (CurUpjangCode unless a business place is given) ----

// The first in-house stay of the room; false leaves the outputs as they were.
bool FindInHouseStay(const QString &roomNo, QString &rsvNo, QString &manageNo, QString &guestName);
bool FindInHouseStayAnyUpjang(const QString &roomNo, QString &upjang, QString &rsvNo, QString &manageNo,
                              QString &guestName);
bool GetInHouseStayDetail(const QString &roomNo, QString &rsvNo, QString &manageNo, QString &guestName,
                          QString &masterNo, QString &mainYn, QString &checkinDate, QString &checkoutDate,
                          QString &taxYn);
// True when the stay has both a room and a guest name; otherwise both are cleared.
bool GetStayRoomAndGuest(const QString &rsvNo, const QString &manageNo, QString &roomNo, QString &guestName);
// The first room of the group; true also without one (all empty), false when reading failed.
bool GetMasterStay(const QString &masterNo, QString &upjang, QString &rsvNo, QString &manageNo,
                   QString &roomNo, QString &guestName);
// The master number of the reservation's main room; empty when none.
QString GetRsvMasterNo(const QString &upjang, const QString &rsvNo);

// ---- Rooms ----

// `roomStat` on entry filters: empty any room; "V" or "T" a room that can take a check-in
// (vacant or checked out); anything else that status. False leaves every output as it was.
bool GetRoomInfo(const QString &roomNo, QString &roomType, QString &roomView, QString &roomStat,
                 QString &cleanStat, QString &exclusiveCode, const QString &upjang = {});
// "\r\r..." naming another business place or the room's block; empty for a free room.
void GetRoomNotice(const QString &taskDate, const QString &roomNo, QString &notice);
// The room status picker with the four var values as preset filters.
bool PickRoomByStatus(const QString &taskDate, const QString &dong, const QString &floor, QString &roomType,
                      QString &roomView, QString &roomStat, QString &cleanStat, QString &exclusiveCode,
                      QString &roomNo, const QString &upjang = {});
// The in-house room and group picker; on the groups page the guest name is the event name.
bool PickInHouseRoom(QString &rsvNo, QString &manageNo, QString &roomNo, QString &guestName);
bool PickInHouseRoomAnyUpjang(QString &upjang, QString &rsvNo, QString &manageNo, QString &roomNo,
                              QString &guestName);
bool PickInHouseRoomDetail(QString &rsvNo, QString &manageNo, QString &roomNo, QString &masterNo,
                           QString &mainYn, QString &checkinDate, QString &checkoutDate);

// ---- Members ----

// True when the number may be used (a member, none, or not a member); false for a
// cancelled membership ("해약된 회원번호입니다.") or a failed read.
bool GetMemberInfo(const QString &memberNo, TMemberInfo &info);
// The member inquiry popup; true when a member was chosen.
bool SearchMemberInfo(const QString &searchText, TMemberInfo &info);
// Shows the member's photograph (JPEG or bitmap); true when he has a photograph row.
bool LoadMemberPhoto(const QString &memberNo, QLabel *image);
// The member's usage table: six rows of six columns.
void ShowMemberUseDates(const QString &memberNo, TRealGrid &grid);
// False when the room is reserved to another member.
bool CheckExclusiveRoomMember(const QString &roomNo, const QString &memberNo);
// The holder of the room's exclusive contract; the owner list decides between several.
QString GetExclusiveRoomMember(const QString &roomNo);
bool IsSameMainMember(const QString &memberNo1, const QString &memberNo2);
