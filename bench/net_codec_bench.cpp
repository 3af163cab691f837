// The wire body codec against the bare primitives on the same bytes: a guest login request and a
// 100 KB save upload (message 69's updateSave map), encoded and decoded the codec's way (gzip, Base64,
// AES-128-CBC, Base64, "+" escaped) and as raw zlib + AES alone. The codec's aim: at most 1.3x the raw
// pair; the difference is the two Base64 layers, the larger cipher input they make and the escaping.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataGameParam.h"
#include "data/DeploymentSettings.h"
#include "data/EGameSaveType.h"
#include "devserver/DevServer.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/HttpClient.h"
#include "net/HttpClientDispatcher.h"
#include "net/HttpMsgDefs.h"
#include "net/HttpMsgReq.h"
#include "net/IGameLogicCommand.h"
#include "net/MsgBodyCodec.h"
#include "net/SimpleMsgDispatchCenter.h"

namespace {

// Times sealing and opening message bodies beside bare zlib and AES on the same payloads, then the
// pump that hands decoded answers to a receiver. The benchmark argument picks the text through
// Payload, and Label adds its name and byte rate afterwards. The codec and the raw helpers share
// this key and initialisation vector, 16 bytes each as AES-128-CBC requires. The pump benchmarks
// work on a Runtime with an asset root and use CountingReceiver to tell answers from failures.
const tv::MsgCipherKey kCipher{"0123456789abcdef", "fedcba9876543210"};

// The small payload. It includes a non-ASCII letter and the characters +, / and =, so multi-byte
// text and symbols used by Base64 both go through the codec.
std::string LoginRequest() {
  return R"({"userId":0,"token":null,"msgType":4,"timestamp":1766800000000,"language":1,)"
         R"("uuid2":"dev-uuid-7","loginType":1,"openId":"guest-Ωmega","openKey":"k+/=","deviceId":"dev-uuid-7"})";
}

// An upload of every save record, each value the packed envelope of a record of plausible rows, until
// the request is about 100 KB.
std::string SaveUpload() {
  // One slot per save type in enum order; the loop that writes the JSON walks the same enum and
  // relies on that order.
  std::vector<std::string> values(std::size(tv::EnumNames<tv::EGameSaveType>::members));
  size_t total = 0;
  for (int row = 0; total < 100 * 1024; ++row) {
    // Every pass rebuilds all records with one more row, so the sum must start again; otherwise
    // sizes of earlier passes would be counted and the payload would end up too small.
    total = 0;
    for (size_t i = 0; i < values.size(); ++i) {
      std::string envelope = R"({"version":3,"time":1766800000,"rows":[)";
      // Mixes row and record numbers so that the rows differ. For r = 2 and i = 3 the id is 10000
      // + 74 + 3 = 10077, the level 17 and the experience 15838 + 314187 = 330025.
      for (int r = 0; r <= row; ++r)
        envelope += (r ? "," : "") + std::string(R"({"id":)") + std::to_string(10000 + r * 37 + i) +
                    R"(,"lv":)" + std::to_string((r * 7 + i) % 60) + R"(,"exp":)" +
                    std::to_string((r * 7919 + i * 104729) % 1000003) + R"(,"name":"船员)" +
                    std::to_string(r % 97) + R"("})";
      envelope += "]}";
      values[i] = tv::MsgBodyCodec::Pack(envelope);
      // The packed size is what counts towards the 100 KB, because that is what the request
      // carries.
      total += values[i].size();
    }
  }
  std::string json = R"({"userId":1048577,"token":"a6f0c2d9e4b1","msgType":69,"timestamp":1766800000000,)"
                     R"("language":1,"uuid2":"dev-uuid-7","updateSave":{)";
  size_t i = 0;
  for (const auto& member : tv::EnumNames<tv::EGameSaveType>::members) {
    // A comma goes before every member but the first, so none is left hanging at the end.
    json += (i ? ",\"" : "\"") + std::string(member.name) + "\":\"" + values[i] + "\"";
    ++i;
  }
  return json + "}}";
}

// Zero picks the login request and any other number the save upload. Both texts are built on the
// first call and kept, so the returned reference stays valid; callers fetch it before their loop
// to keep the building out of the timing.
const std::string& Payload(int64_t which) {
  static const std::string login = LoginRequest();
  static const std::string save = SaveUpload();
  return which == 0 ? login : save;
}

// Has to be called after the timed loop, since the byte total is worked out from the finished
// iteration count.
void Label(benchmark::State& state) {
  const std::string& json = Payload(state.range(0));
  state.SetLabel(state.range(0) == 0 ? "login request" : "100 KB updateSave");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

// ---- the bare primitives

std::vector<uint8_t> RawGzip(const std::string& text) {
  // Zeroed fields make zlib use its own allocator.
  z_stream stream{};
  // 15 asks for the largest window, 32 KB, and adding 16 selects the gzip wrapper instead of the
  // zlib one.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  // The bound is asked for after deflateInit2 because it depends on the stream's settings. With
  // that much room one deflate call with Z_FINISH can complete the stream, and anything but
  // Z_STREAM_END is an error.
  std::vector<uint8_t> out(deflateBound(&stream, text.size()) + 32);
  // zlib's input pointer is not const, but deflate does not write through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
  // Cuts the buffer from the bound to the bytes really produced.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string RawGunzip(const std::vector<uint8_t>& bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 16) != Z_OK) throw std::runtime_error("inflateInit2");
  // The unpacked size is not known, so this is a first guess: 1,000 packed bytes get 4,064 bytes
  // of room, doubled to 8,128 if they fill up.
  std::string out(bytes.size() * 4 + 64, '\0');
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (stream.total_out == out.size()) out.resize(out.size() * 2);
    // Set again on every turn, since growing the string may move its storage; total_out marks
    // where the next output belongs.
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
    stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that ends early cannot loop for ever: once inflate can make no progress it returns an
    // error status, which ends up here.
    if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("inflate");
  }
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return out;
}

// Encrypts or decrypts by the flag, with the same key, vector and steps either way.
std::vector<uint8_t> RawAes(const std::vector<uint8_t>& input, bool encrypt) {
  // The smart pointer frees the cipher context on the normal path and when an exception is thrown.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          &EVP_CIPHER_CTX_free);
  EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                    reinterpret_cast<const unsigned char*>(kCipher.key.data()),
                    reinterpret_cast<const unsigned char*>(kCipher.iv.data()), encrypt ? 1 : 0);
  // Padding adds 1 to 16 bytes on encryption, a full block when the input is already a multiple of
  // 16: 32 bytes become 48.
  std::vector<uint8_t> out(input.size() + 16);
  int written = 0, last = 0;
  // The final call writes behind what the update produced. When decrypting it also checks the
  // padding, so a wrong key or damaged data usually fails here.
  if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
          1 ||
      EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
    throw std::runtime_error("AES");
  // Trims the spare room, and on decryption the removed padding as well.
  out.resize(static_cast<size_t>(written + last));
  return out;
}

// ---- encode

void BM_CodecEncodeRequest(benchmark::State& state) {
  const std::string& json = Payload(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(tv::MsgBodyCodec::EncodeRequestData(json, kCipher));
  Label(state);
}
BENCHMARK(BM_CodecEncodeRequest)->Arg(0)->Arg(1);

void BM_RawZlibAesEncode(benchmark::State& state) {
  const std::string& json = Payload(state.range(0));
  // Compression comes before encryption, as in the codec, because encrypted bytes hardly compress.
  for (auto _ : state) benchmark::DoNotOptimize(RawAes(RawGzip(json), true));
  Label(state);
}
BENCHMARK(BM_RawZlibAesEncode)->Arg(0)->Arg(1);

// ---- decode

void BM_CodecDecodeRequest(benchmark::State& state) {
  // Sealed once before the loop, so that decoding alone is timed.
  const std::string data = tv::MsgBodyCodec::EncodeRequestData(Payload(state.range(0)), kCipher);
  for (auto _ : state) benchmark::DoNotOptimize(tv::MsgBodyCodec::DecodeRequestData(data, kCipher));
  Label(state);
}
BENCHMARK(BM_CodecDecodeRequest)->Arg(0)->Arg(1);

void BM_CodecDecodeAnswer(benchmark::State& state) {
  const std::string body = tv::MsgBodyCodec::EncodeAnswer(Payload(state.range(0)), kCipher);
  for (auto _ : state) benchmark::DoNotOptimize(tv::MsgBodyCodec::DecodeAnswer(body, kCipher));
  Label(state);
}
BENCHMARK(BM_CodecDecodeAnswer)->Arg(0)->Arg(1);

void BM_RawZlibAesDecode(benchmark::State& state) {
  const std::string& json = Payload(state.range(0));
  // Prepared outside the loop like the codec's input, leaving decryption and unpacking to be
  // timed.
  const std::vector<uint8_t> sealed = RawAes(RawGzip(json), true);
  for (auto _ : state) benchmark::DoNotOptimize(RawGunzip(RawAes(sealed, false)));
  Label(state);
}
BENCHMARK(BM_RawZlibAesDecode)->Arg(0)->Arg(1);

// The pump's drain of 100 answers already decoded and queued: what one pump run costs after a burst.
class CountingReceiver final : public tv::IGameLogicCommand {
 public:
  void HandleNetMsg(int32_t, const std::string& msg, int32_t,
                    const std::shared_ptr<tv::DicReqInfo>&) override {
    bytes += msg.size();
    ++answers;
  }
  // Both pump benchmarks treat a notice as a request that brought no usable answer.
  void HandleInsideMsg(const std::string&, const tv::SocketDetailInfo*) override { ++notices; }
  void UpdateFiftyMs() override {}
  void Dispose() override {}
  size_t bytes = 0;
  size_t answers = 0;
  size_t notices = 0;
};

void BM_PumpDrainsHundredQueuedAnswers(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.Service<engine::AssetStore>().SetRoot(TV_BENCH_ASSET_ROOT);
  // The downcast holds because the service installed here is that very fake client.
  auto& http = static_cast<engine::FakeHttpClient&>(
      runtime.SetService<engine::IHttpClient>(std::make_shared<engine::FakeHttpClient>(runtime)));
  CountingReceiver receiver;
  auto* pump = runtime.CreateObject("GlobalObject")->AddComponent<tv::SimpleMsgDispatchCenter>();
  pump->Init(&receiver);
  // The pump's own timer stands still, so only the measured drain takes the answers.
  runtime.SetTimeScale(0);
  // The prepared answer is sealed with the runtime's own key and vector, not with kCipher, to
  // match what the pump opens it with.
  const tv::MsgCipherKey cipher{tv::DataGameParam::PRIVATE_KEY(runtime), tv::DataGameParam::IV(runtime)};
  const std::string answer = tv::MsgBodyCodec::EncodeAnswer(
      R"({"code":0,"iInfullState":1,"iTotalInfullNum":3,"itemId":2001,"itemExtend":"{}"})", cipher);
  for (auto _ : state) {
    // Sending, answering and the frame step are kept out of the timing.
    state.PauseTiming();
    for (int i = 0; i < 100; ++i) {
      auto reqInfo = std::make_shared<tv::DicReqInfo>();
      reqInfo->m_reqMsg = std::make_shared<tv::CheckInfullReqDef>();
      pump->SendMsg(reqInfo, 40971, tv::ConnectionType::POST);
      // Answers right after sending, while the newest request of the fake client is the one just
      // made.
      http.Respond(http.Last().id, 200, answer);
    }
    // Lets the answers be decoded and queued before the clock runs again.
    runtime.Step(1.0f / 60);
    state.ResumeTiming();
    pump->RefreshNetMsg();
  }
  // Checked once at the end: a failed answer would make the drain look cheaper than it is, so the
  // result is thrown away.
  if (receiver.notices != 0) state.SkipWithError("an answer did not decode");
  state.SetItemsProcessed(state.iterations() * 100);
}
// A fixed count: each round also sends, answers and steps a frame outside the timing.
BENCHMARK(BM_PumpDrainsHundredQueuedAnswers)->Unit(benchmark::kMicrosecond)->Iterations(300);

// One order-state poll (40971) through the pump, the transport and the real HTTP client to the local game
// server on loopback and back, one after another as the purchase flow polls: what each poll costs once
// the link is warm.
void BM_PollRoundTripThroughTheLocalServer(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.Service<engine::AssetStore>().SetRoot(TV_BENCH_ASSET_ROOT);
  tv::devserver::DevServerOptions options =
      tv::devserver::DevServerOptions::FromSettings(runtime.Service<tv::DeploymentSettings>());
  // Keeps the server from recording request after request during a long run.
  options.recordRequests = false;
  std::string error;
  const std::unique_ptr<tv::devserver::DevServer> server = tv::devserver::DevServer::Start(options, &error);
  // Leaves before the shared address is changed, so a failed start needs nothing put back.
  if (!server) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::HttpClient::Install(runtime);
  // The address is static and outlives this benchmark, so it is remembered here and restored at
  // the end.
  const std::string endpoint = tv::DataGameParam::s_sLobbyUrl;
  tv::DataGameParam::s_sLobbyUrl = server->Url();
  CountingReceiver receiver;
  auto* pump = runtime.CreateObject("GlobalObject")->AddComponent<tv::SimpleMsgDispatchCenter>();
  pump->Init(&receiver);
  // As in the drain benchmark, the pump's own timer stands still and the explicit refresh below
  // takes the answers.
  runtime.SetTimeScale(0);
  const auto poll = [&] {
    auto reqInfo = std::make_shared<tv::DicReqInfo>();
    auto check = std::make_shared<tv::CheckInfullReqDef>();
    check->centerOrderNo = "1766800000000-1048577-2001";
    reqInfo->m_reqMsg = check;
    pump->SendMsg(reqInfo, 40971, tv::ConnectionType::POST);
    const size_t before = receiver.answers + receiver.notices;
    // Either an answer or a notice ends the wait, so a failed poll does not hang the loop; notices
    // are looked at after the run.
    while (receiver.answers + receiver.notices == before) {
      // Steps of zero length run frames without moving game time, and are repeated without
      // sleeping so that the wait adds little to the round trip.
      runtime.Step(0);
      pump->RefreshNetMsg();
    }
  };
  poll();  // the first poll opens the connection
  for (auto _ : state) poll();
  if (receiver.notices != 0) state.SkipWithError("a poll got no answer");
  state.SetItemsProcessed(state.iterations());
  tv::DataGameParam::s_sLobbyUrl = endpoint;
}
BENCHMARK(BM_PollRoundTripThroughTheLocalServer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
