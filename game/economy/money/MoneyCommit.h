#pragma once
// Writes that cannot wait for the next save (a placed note picked up, an unlock zone paid, an
// upgrade bought) commit at once, and a crash can follow before any other save. Such a write
// never goes to the store alone: the wallet and everything the wallet has paid into go with
// it, in one commit, so the store holds no collected note whose money is missing and no paid
// price whose money is still in the wallet.

#include <functional>

// State that holds money the wallet has paid (a zone's remaining price): it saves itself into
// every money commit.
class MoneyHolder {
public:
    virtual void SaveHeldMoney() = 0;

protected:
    ~MoneyHolder() = default;
};

namespace MoneyCommit {
// While one lives, every store write, those of commits made meanwhile too, reaches the disk as
// one commit when it ends: a move that writes in several places (a purchase) is stored whole.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

// Stores the wallet with the notes flying to the counter counted as arrived: their money has
// been earned, and a note that has been picked up never comes back.
void SaveWallet();
// One commit of `write`, the wallet, every active MoneyHolder and the tutorial's step. From a
// level win until the next level reset nothing is written: the won level's state stays out of
// the emptied store.
void Commit(const std::function<void()>& write);
}  // namespace MoneyCommit
