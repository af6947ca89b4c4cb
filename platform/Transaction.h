#pragma once

#include "Connection.h"

// A transaction owned by the action that opened it. Inside a transaction another
// owner already holds, it joins and leaves commit and rollback to that owner.
// Leaving the scope without commit() rolls back what this owner opened.
class Transaction
{
public:
    Transaction(Connection &c, const void *owner) : m_conn(c), m_owner(owner)
    {
        m_owns = m_conn.startTransaction(owner);
    }
    ~Transaction()
    {
        if (m_owns && !m_done)
            m_conn.rollback(m_owner);
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool owns() const { return m_owns; }
    void commit()
    {
        m_done = true;
        if (m_owns)
            m_conn.commit(m_owner);
    }
    void rollback()
    {
        m_done = true;
        if (m_owns)
            m_conn.rollback(m_owner);
    }

private:
    Connection &m_conn;
    const void *m_owner;
    bool m_owns = false;
    bool m_done = false;
};
