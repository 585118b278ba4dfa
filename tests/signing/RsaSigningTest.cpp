// Signatures as a store signs its receipts and the back end checks them: only the pair's own signature of
// exactly the text, written as standard Base64, is genuine.

#include "signing/RsaSigning.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using courtrover::signing::RsaKeyPair;
using courtrover::signing::RsaPublicKey;

// Checks signing and verification against each other with two 2048-bit RSA pairs, which are
// generated once for the whole suite because making them is slow and no test changes them. A test
// signs with one pair, takes a public key through its PEM text and offers it altered texts,
// altered signatures or the other pair's key.
class RsaSigning : public testing::Test {
protected:
    static void SetUpTestSuite() {
        pair = new RsaKeyPair(*RsaKeyPair::Generate(2048));
        other = new RsaKeyPair(*RsaKeyPair::Generate(2048));
    }
    static void TearDownTestSuite() {
        delete pair;
        delete other;
    }
    // Each call goes out to PEM and back, so every verification here also covers the export and
    // the import.
    static RsaPublicKey PublicKey(const RsaKeyPair& keys) {
        return *RsaPublicKey::FromPem(keys.PublicKeyPem());
    }

    static inline RsaKeyPair* pair = nullptr;
    static inline RsaKeyPair* other = nullptr;
    const std::string text = R"({"orderId":"GPA.1","purchaseToken":"token"})";
};

TEST_F(RsaSigning, OnlyThePairsOwnSignatureOfExactlyTheTextIsGenuine) {
    const std::string signature = pair->SignSha256(text);
    // 2048 bits are 256 bytes: 85 groups of three and one byte over, so 86 groups of four
    // characters, the last ending in two padding signs.
    ASSERT_EQ(signature.size(), 344u) << "256 bytes in Base64";
    EXPECT_TRUE(PublicKey(*pair).VerifiesSha256(text, signature));
    EXPECT_FALSE(PublicKey(*pair).VerifiesSha256(text + " ", signature));
    EXPECT_FALSE(PublicKey(*other).VerifiesSha256(text, signature));
    EXPECT_TRUE(PublicKey(*pair).VerifiesSha256("", pair->SignSha256(""))) << "an empty text is signed too";
}

TEST_F(RsaSigning, ASignatureMustBeStandardBase64WithItsPadding) {
    const std::string signature = pair->SignSha256(text);
    ASSERT_TRUE(signature.ends_with("=="));
    std::string flipped = signature;
    // Picks a character that differs whatever stood there, so the signature is surely altered
    // while its length and alphabet stay right.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    const std::string wrong[] = {
        "",
        signature.substr(0, signature.size() - 2),
        signature.substr(0, 100) + "\n" + signature.substr(100),
        " " + signature,
        signature.substr(0, 4) + "=" + signature.substr(5),
        flipped,
    };
    for (const std::string& candidate : wrong)
        EXPECT_FALSE(PublicKey(*pair).VerifiesSha256(text, candidate)) << "'" << candidate << "'";
}

TEST_F(RsaSigning, OnlyAPemPublicKeyIsRead) {
    const std::string pem = pair->PublicKeyPem();
    EXPECT_TRUE(pem.starts_with("-----BEGIN PUBLIC KEY-----\n")) << pem;
    EXPECT_TRUE(RsaPublicKey::FromPem(pem));
    for (const std::string& wrong : {std::string(), std::string("not a key"), pem.substr(0, pem.size() / 2)})
        EXPECT_FALSE(RsaPublicKey::FromPem(wrong)) << wrong;
}

}  // namespace
