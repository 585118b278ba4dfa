// The store's identities beyond the sign-in: links and unlinks, bans, and the identity stand-in's credentials
// and Facebook friendships.

#include <sqlite3.h>

#include "Database.h"
#include "backend/Store.h"

namespace courtrover::backend {

namespace {
constexpr size_t kCredentialBytes = 24;
}  // namespace

// Overwrites all three profile columns, so a caller that wants to keep one passes its current
// value again. True means only that the statement ran: an identity that does not exist updates no
// row and still gives true.
bool StoreTransaction::SetIdentityProfile(IdentityKind kind, std::string_view externalId,
                                          std::string_view displayName, std::string_view email,
                                          std::optional<int64_t> credentialExpiresMs) {
    if (!Usable()) return false;
    Statement update(Db(),
                     "UPDATE identities SET display_name = ?1, email = ?2, credential_expires_ms = ?3"
                     " WHERE kind = ?4 AND external_id = ?5");
    update.Bind(1, displayName)
        .Bind(2, email)
        .Bind(3, credentialExpiresMs)
        .Bind(4, ToString(kind))
        .Bind(5, externalId);
    return update.Run() || Fail(update.Error());
}

// All three columns have to match, so a link held by another player stays. False has two meanings:
// the statement failed and the transaction is marked failed, or no such link existed and the
// transaction can go on.
bool StoreTransaction::UnlinkIdentity(std::string_view playerId, IdentityKind kind,
                                      std::string_view externalId) {
    if (!Usable()) return false;
    Statement remove(Db(), "DELETE FROM identities WHERE player_id = ?1 AND kind = ?2 AND external_id = ?3");
    remove.Bind(1, playerId).Bind(2, ToString(kind)).Bind(3, externalId);
    if (!remove.Run()) return Fail(remove.Error());
    // SQLite reports here the rows of the connection's latest completed change, so no other
    // statement may run between the delete and this line.
    return sqlite3_changes(Db().Handle()) > 0;
}

bool StoreTransaction::SetBanned(std::string_view playerId, bool isBanned) {
    if (!Usable()) return false;
    Statement update(Db(), "UPDATE accounts SET is_banned = ?1 WHERE player_id = ?2");
    update.Bind(1, int64_t{isBanned ? 1 : 0}).Bind(2, playerId);
    return update.Run() || Fail(update.Error());
}

// The validity comes from lifetimeMs alone; the expiresMs of the credential passed in is not read.
// With now_ at 1000 and a lifetime of 500, the row expires at 1500: it redeems at 1499 and is
// refused at 1500. A failure of the sweep or the insert marks the transaction failed, so Commit
// rolls both back.
std::optional<std::string> StoreTransaction::IssueIdentityCredential(const IdentityCredential& credential,
                                                                     int64_t lifetimeMs, bool singleUse) {
    if (!Usable()) return std::nullopt;
    // Expired credentials go first, so that the table stays as small as the ones in use.
    Statement sweep(Db(), "DELETE FROM identity_credentials WHERE expires_ms <= ?1");
    // The same boundary as in RedeemIdentityCredential: a row is deleted only once it could no
    // longer be redeemed.
    sweep.Bind(1, now_);
    if (!sweep.Run()) {
        Fail(sweep.Error());
        return std::nullopt;
    }
    const std::string token = RandomHex(kCredentialBytes);
    Statement insert(
        Db(),
        "INSERT INTO identity_credentials (token, kind, external_id, display_name, email, issued_ms,"
        " expires_ms, single_use) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, token)
        .Bind(2, ToString(credential.kind))
        .Bind(3, credential.externalId)
        .Bind(4, credential.displayName)
        .Bind(5, credential.email)
        .Bind(6, now_)
        .Bind(7, now_ + lifetimeMs)
        .Bind(8, int64_t{singleUse ? 1 : 0});
    if (!insert.Run()) {
        Fail(insert.Error());
        return std::nullopt;
    }
    return token;
}

// An unknown token, a token of another kind, an expired one and a spent one all give nullopt
// without marking the transaction failed. Pass useUp as false to look at a single-use credential
// without spending it.
std::optional<IdentityCredential> StoreTransaction::RedeemIdentityCredential(IdentityKind kind,
                                                                             std::string_view token,
                                                                             bool useUp) {
    if (!Usable()) return std::nullopt;
    Statement select(
        Db(),
        "SELECT external_id, display_name, email, expires_ms, single_use, used FROM identity_credentials"
        " WHERE token = ?1 AND kind = ?2");
    select.Bind(1, token).Bind(2, ToString(kind));
    if (!select.Step()) {
        // Step is false both for no row and for an error, and only the error may fail the
        // transaction.
        if (select.Failed()) Fail(select.Error());
        return std::nullopt;
    }
    IdentityCredential credential{kind, select.Text(0), select.Text(1), select.Text(2), select.Integer(3)};
    const bool singleUse = select.Integer(4) != 0;
    // Expiry is tested here too, because expired rows stay in the table until the next credential
    // is issued.
    if (credential.expiresMs <= now_ || (singleUse && select.Integer(5) != 0)) return std::nullopt;
    // The row is marked, not deleted, and the mark lasts only if this transaction commits; a
    // rollback makes the credential redeemable again.
    if (singleUse && useUp) {
        Statement use(Db(), "UPDATE identity_credentials SET used = 1 WHERE token = ?1");
        use.Bind(1, token);
        if (!use.Run()) {
            Fail(use.Error());
            return std::nullopt;
        }
    }
    return credential;
}

// Stores the pair in one direction only, as FacebookFriends reads both. A pair ignored as a
// duplicate counts as success.
bool StoreTransaction::AddFacebookFriend(std::string_view facebookId, std::string_view friendId) {
    if (!Usable()) return false;
    Statement insert(Db(), "INSERT OR IGNORE INTO facebook_friends (facebook_id, friend_id) VALUES (?1, ?2)");
    insert.Bind(1, facebookId).Bind(2, friendId);
    return insert.Run() || Fail(insert.Error());
}

// Friendship is mutual whichever side was stored, and UNION drops repeats: with the rows (A, B),
// (C, A) and (B, A), A's friends are B and C. An error also ends the loop, so the list alone does
// not tell a failure from a short result.
std::vector<std::string> StoreTransaction::FacebookFriends(std::string_view facebookId) {
    std::vector<std::string> friends;
    if (!Usable()) return friends;
    Statement select(Db(),
                     "SELECT friend_id FROM facebook_friends WHERE facebook_id = ?1 UNION"
                     " SELECT facebook_id FROM facebook_friends WHERE friend_id = ?1 ORDER BY 1");
    select.Bind(1, facebookId);
    while (select.Step())
        friends.push_back(select.Text(0));
    if (select.Failed()) Fail(select.Error());
    return friends;
}

}  // namespace courtrover::backend
