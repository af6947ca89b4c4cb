#pragma once

#include <QString>

// New keys before a save writes, and the amount helpers of the cashier screens. The
// numbers drawn by server procedures record the operator proven on the session, nobody
// while there is none (a draw writes no business data, so it asks no password).

// Empty on any failure; what an empty number means is the caller's decision.
QString GetNewRsvNo();
QString GetNewMasterNo();
QString GetNextPaySeq();

// The next management number of a reservation ("1" for one without registrations).
bool GetNextManageNo(const QString &upjang, const QString &rsvNo, QString &manageNo);

// The next SEQ_NO of a stay and date in one of the tables that number their rows so
// (DC020MS, DC030MS, DC040MS); -1 when reading fails. Any other table name is refused
// with EAppError before a statement is built.
qint64 GetNextSeqNo(const QString &tableName, const QString &upjang, const QString &rsvNo,
                    const QString &manageNo, const QString &taskDate);

// Pay codes 120/125 card approvals, 140 golf, 150 group events (key: the event),
// 160 vouchers, 430 prepaid accounts (key: the member). "-1" when reading fails; the
// 120/125 sequence is empty on a date without card rows.
bool GetNextPaySeqByPayCode(const QString &payCode, const QString &saleDate, const QString &key,
                            QString &seq);

// False without a card number (outputs untouched). Only the first six digits are sent.
bool GetCardCompanyInfo(const QString &cardNo, QString &companyCode, QString &companyName, QString &issueCode,
                        QString &issueName, QString &joinNo);

// The stay's cash not yet covered by cash receipts; 0 when below 1.
qint64 GetCashPaidAmount(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                         const QString &posNo, const QString &billNo);
