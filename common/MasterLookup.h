#pragma once

#include "platform/Decimal.h"

#include <QString>

// Master-data pickers and name lookups: for each code field a picker (F1 or the help
// button) and a lookup of the name for a typed code. Pickers return true when the user
// confirmed a row and only then change their outputs; lookups return empty text for an
// unknown code. Business places and buildings are looked up in app/base/Lookup.h.

bool PickUpjang(QString &code, QString &name, bool allTypes);

bool PickUser(QString &empNo, QString &name, bool roomUsersOnly);
QString GetEmpName(const QString &empNo, bool roomUsersOnly);

bool PickDept(QString &code, QString &name);
QString GetDeptName(const QString &code);

bool PickMaid(const QString &upjang, QString &maidNo, QString &name);
// The corporate representative picker (DBH230), opened with the typed text as its word;
// true on OK with the chosen number and name.
bool PickCorporateMember(QString &memberNo, QString &name);
QString GetMaidName(const QString &upjang, const QString &maidNo);

// The search word starts as the caller's postal code.
bool PickZipCode(QString &zipCode, QString &address);
// Number of addresses under the code (0 unknown, more than 1 ambiguous); `address` takes
// the first one.
int GetZipAddress(const QString &zipCode, QString &address);

// Refuses an empty item kind with its message, without a popup.
bool PickFixture(const QString &upjang, const QString &kind, QString &code, QString &name, Decimal &saleAmt,
                 Decimal &netAmt, Decimal &vatAmt);
// Name of an item in use (empty when none); the amounts read as 0 when null.
QString GetFixtureInfo(const QString &upjang, const QString &kind, const QString &code, Decimal &saleAmt,
                       Decimal &netAmt, Decimal &vatAmt);

bool PickGolfGuest(QString &lockerNo, QString &guestName);
// The unpaid visitor on a locker at the business date; false (outputs emptied) when none.
bool GetGolfGuest(const QString &taskDate, QString &lockerNo, QString &lockerSeq, QString &guestName);
// True while the locker is not being settled (no HA090MS row).
bool IsLockerFree(const QString &taskDate, const QString &lockerNo, const QString &lockerSeq);

bool PickGroup(const QString &taskDate, QString &eventNo, QString &eventName, QString &eventKindName,
               QString &payKindName);
// True when the event exists and has a payment kind; the names of the kinds, not their codes.
// With a business place, an event of another place is none (a group is billed at its own
// place, as the payment writer holds).
bool GetGroupInfo(const QString &eventNo, QString &eventName, QString &eventKindName, QString &payKindName,
                  const QString &upjang = {});

bool PickCreditCustomer(const QString &taskDate, QString &memberNo, QString &name, QString &telNo,
                        QString &remarks);
// True only for a customer allowed credit (TRUST_YN "Y"); the outputs are filled either way.
bool GetCreditCustomer(const QString &memberNo, QString &name, QString &telNo, QString &remarks);

bool PickPrepaidCompany(const QString &taskDate, QString &memberNo, QString &name, QString &telNo,
                        QString &remarks, QString &checkBalance, QString &balance);
// True when the contract covers the business date and has a balance-check flag.
bool GetPrepaidCompany(const QString &taskDate, const QString &memberNo, QString &name, QString &telNo,
                       QString &remarks, QString &checkBalance, QString &balance);

bool PickPurchaseItem(QString &itemCode, QString &itemName);
QString GetPurchaseItemName(const QString &itemCode);
