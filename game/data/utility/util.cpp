/*
 * Turns text into numbers and lists, seconds into clock text, keys into translations, and plain
 * text into AES text and back. The number functions share one parser that answers 0 for text it
 * cannot read, so a caller sees the failure only in the log. Encrypt runs the cipher and then
 * Base64; Decrypt undoes the two in the opposite order, through the same cipher routine.
 */
#include "game/data/utility/util.h"

#include <openssl/evp.h>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "engine/host/application.h"
#include "framework/core/log.h"
#include "game/data/text_tables/table_mgr.h"

namespace Util {
namespace {

template <class T>
T ToNumber(std::string_view str) {
    // Empty text returns before the parser, so it is 0 without a warning.
    if (str.empty()) return 0;
    const auto number = ParseCell<T>(str);
    if (!number) Bastrel::Log::Warning("'{0}' is not a number.", str);
    return number.value_or(0);
}

// A part that is no number keeps its place as 0, so later indexes do not shift: "1|x|3" split at
// '|' gives 1, 0, 3.
template <class T>
std::vector<T> ToNumbers(std::string_view str, char delimiter) {
    std::vector<T> numbers;
    for (const auto part : engine::Split(str, delimiter)) numbers.push_back(ToNumber<T>(part));
    return numbers;
}

uint8_t* Writable(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

// Both directions are one pass of the same calls, told apart by `encrypt`. The key's length alone
// picks the cipher.
std::string RunAes(std::string_view input, std::string_view key, bool encrypt) {
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                               : key.size() == 24 ? EVP_aes_192_ecb()
                               : key.size() == 32 ? EVP_aes_256_ecb()
                                                  : nullptr;
    if (!cipher) throw std::invalid_argument("The key must be 16, 24 or 32 bytes long.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding makes the output longer than the input, 5 bytes becoming 16 and 16 becoming 32, so
    // there must be room for one more block.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The final call writes behind the `body` bytes of the update. When decrypting, it is also the
    // one that finds wrong padding or an incomplete last block.
    if (!EVP_CipherInit(context.get(), cipher, engine::AsBytes(key).data(), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Writable(output), &body, engine::AsBytes(input).data(),
                          Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail))
        throw std::invalid_argument("The text was not encrypted with this key.");
    output.resize(body + tail);
    return output;
}

}  // namespace

int Str2Int(std::string_view str) { return ToNumber<int>(str); }
float Str2Float(std::string_view str) { return ToNumber<float>(str); }
engine::Decimal Str2Decimal(std::string_view str) { return ToNumber<engine::Decimal>(str); }

std::vector<int> Str2IntArray(std::string_view str, char delimiter) {
    // Without this test the empty text would give a list with a single 0, as it does in
    // Str2IntList.
    return str.empty() ? std::vector<int>() : ToNumbers<int>(str, delimiter);
}

std::vector<float> Str2FloatArray(std::string_view str, char delimiter) {
    return str.empty() ? std::vector<float>() : ToNumbers<float>(str, delimiter);
}

std::vector<int> Str2IntList(std::string_view str, char delimiter) {
    return ToNumbers<int>(str, delimiter);
}

std::vector<std::string> Str2StringArray(std::string_view str, char delimiter) {
    const auto parts = engine::Split(str, delimiter);
    return {parts.begin(), parts.end()};
}

std::string ChageSecondsToMinutes(int Scened) {
    // Minutes are not carried into hours: 3725 gives "62:05".
    return engine::Format("{0:D2}:{1:D2}", Scened / 60, Scened % 60);
}

std::string ChageSecondsbyMinutes(int Scened) {
    // 3725 gives "01:02:05". Hours are not carried into days, so 90000 gives "25:00:00".
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", Scened / 3600, Scened / 60 % 60, Scened % 60);
}

std::string GetCurTimeStr() { return engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"); }

const std::string& GetTranslationStr(std::string_view key) {
    return Game::TableMgr::GetInstance().GetTranslationDescDesc(key).Current();
}

bool Flag_ExternScreen() {
    constexpr std::string_view kModels[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2",
                                            "iPhone11,4", "iPhone11,6", "iPhone11,8"};
    // Whole model names are compared, and a model that is not listed gives false.
    return std::ranges::count(kModels, engine::Application::DeviceModel()) > 0;
}

void SetParent(engine::Node* child, engine::Node* parent, bool resetPosition, bool resetScale) {
    if (!child) return;
    child->SetParent(parent, engine::Node::Keep::Local);
    child->transform.SetLocalRotation(engine::kNoRotation);
    if (resetPosition) child->transform.SetLocalPosition({});
    if (resetScale) child->transform.SetLocalScale(engine::Vec3(1));
}

std::string Encrypt(std::string_view Text, std::string_view sKey) {
    const std::string secret = RunAes(Text, sKey, true);
    // Base64 makes 4 characters of every 3 bytes, and EVP_EncodeBlock adds a zero byte. The padded
    // secret has at least 16 bytes, for which 24 characters and the zero fit into 32.
    std::string base64(secret.size() * 2, '\0');
    base64.resize(
        EVP_EncodeBlock(Writable(base64), engine::AsBytes(secret).data(), Length(secret)));
    return base64;
}

std::string Decrypt(std::string_view Text, std::string_view sKey) {
    // Trimmed first, because the padding is read from the last characters.
    Text = engine::Trim(Text);
    std::string secret(Text.size(), '\0');
    // EVP_DecodeBlock counts each '=' as a decoded byte: 24 characters always give 18, and with
    // "==" at the end 2 of them must go, which leaves 16.
    const int padding = Text.ends_with("==") ? 2 : Text.ends_with('=');
    const int length =
        EVP_DecodeBlock(Writable(secret), engine::AsBytes(Text).data(), Length(Text));
    // A failed decoding returns -1, which is below a padding of 0 too.
    if (length < padding) throw std::invalid_argument("The text is not Base64.");
    secret.resize(length - padding);
    return RunAes(secret, sKey, false);
}

}  // namespace Util
