#include <gtest/gtest.h>

#include "kit/codec/Base64.h"
#include "kit/codec/Seed.h"
#include "kit/codec/UVarEncrypt.h"

namespace orb {
namespace {

Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

SeedBlock block(const std::string& hex) {
    return toSeedBlock(fromHex(hex));
}

const SeedBlock kKey = block("000102030405060708090a0b0c0d0e0f");
const SeedBlock kIv = block("101112131415161718191a1b1c1d1e1f");

TEST(Base64, FollowsTheStandard) {
    const char* cases[][2] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64_encode(plain), encoded);
        EXPECT_EQ(base64_decode(encoded), plain);
    }
}

TEST(Base64, DecodingStopsAtTheFirstForeignCharacter) {
    const char* cases[][2] = {{"Zm8", "fo"}, {"Zm9vY", "foo"}, {"Zm\n9v", "f"}, {"Zg==Zg==", "f"}, {"\xffZg", ""}};
    for (const auto& [encoded, plain] : cases) EXPECT_EQ(base64_decode(encoded), plain);
}

TEST(ValueStore, OnlyAnEmptyValueGivesTheDefault) {
    UVarEncrypt store;
    store.SetVarInt32("gold", 1);
    store.SetVarInt32("gold", -5);
    store.SetVarInt64("time", 1'709'164'800'123);
    store.SetVarString("empty", "");
    store.SetVarString("word", "none");
    store.SetVarString("mixed", " 12px");
    store.SetVar("bytes", Bytes{1, 0, 2});

    EXPECT_EQ(store.GetVarInt32("gold", 7), -5);
    EXPECT_EQ(store.GetVarInt64("time"), 1'709'164'800'123);
    EXPECT_EQ(store.GetVarInt32("absent", 7), 7);
    EXPECT_EQ(store.GetVarInt32("empty", 7), 7);
    EXPECT_EQ(store.GetVarString("empty", "default"), "default");
    EXPECT_EQ(store.GetVarInt32("word", 7), 0);
    EXPECT_EQ(store.GetVarInt32("mixed", 7), 12);
    EXPECT_EQ(store.GetVar("bytes"), std::string("\1\0\2", 3));
}

TEST(Seed, ReproducesThePublishedVectors) {
    const char* cases[][3] = {
        {"00000000000000000000000000000000", "000102030405060708090a0b0c0d0e0f", "5ebac6e0054e166819aff1cc6d346cdb"},
        {"000102030405060708090a0b0c0d0e0f", "00000000000000000000000000000000", "c11f22f20140505084483597e4370f43"},
        {"4706480851e61be85d74bfb3fd956185", "83a2f8a288641fb9a4e9a5cc2f131c7d", "ee54d13ebcae706d226bc3142cd40d4a"}};
    for (const auto& [key, plain, cipher] : cases) {
        SeedBlock data = block(plain);
        SeedEncrypt(data, SeedRoundKey(block(key)));
        EXPECT_EQ(data, block(cipher));
        SeedDecrypt(data, SeedRoundKey(block(key)));
        EXPECT_EQ(data, block(plain));
    }
}

TEST(Seed, ChainsAndPadsAsOpenSslDoes) {
    EXPECT_EQ(
        vtutils::SEED_CBC_PKCS5_ENCRYPT(kKey, kIv, asBytes("Orbvale, a floating isle at dusk")),
        fromHex("87cd31ddacde937eaca6aaa98b06beeb5032b3db8128603b004ae14f9129fb80ed9b1d8666c42654750dabdebbf030cd"));
    for (const std::size_t size : {0, 15, 16, 17, 200'000}) {
        const Bytes plain(size, 'x');
        const Bytes cipher = vtutils::SEED_CBC_PKCS5_ENCRYPT(kKey, kIv, plain);
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);
        EXPECT_EQ(vtutils::SEED_CBC_PKCS5_DECRYPT(kKey, kIv, cipher), plain);
    }
}

TEST(Seed, RefusesBadPadsAndPartialBlocks) {
    for (const char* unpadded : {"fifteen letters\x11", "fourteen chars\x01\x02", "fifteen letters"}) {
        SeedBlock data = toSeedBlock(asBytes(unpadded));
        SeedEncrypt(data, SeedRoundKey(kKey));
        EXPECT_FALSE(vtutils::SEED_CBC_PKCS5_DECRYPT(kKey, SeedBlock{}, data)) << unpadded;
    }
    EXPECT_FALSE(vtutils::SEED_CBC_PKCS5_DECRYPT(kKey, kIv, {}));
    EXPECT_FALSE(vtutils::SEED_CBC_PKCS5_DECRYPT(kKey, kIv, Bytes(17)));
}

}  // namespace
}  // namespace orb
