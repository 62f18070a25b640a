/*
 * Generates a P-256 key pair and a certificate signed with that same key, and renders the
 * certificate as PEM text. The constructor does all the work, so an object that exists holds a
 * finished certificate. The accessors only lend pointers, which the object goes on owning.
 */
#include "common/stand_in/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace bk {
namespace {

constexpr long kDay = 24L * 60 * 60;
constexpr long kValidDays = 90;

}  // namespace

LoopbackCertificate::LoopbackCertificate()
    : _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
  X509* certificate = Certificate();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Starts a day back, so that a clock running a little behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kDay);
  X509_set_pubkey(certificate, Key());

  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* title = reinterpret_cast<const unsigned char*>("Brightkeep stand-in");
  X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, title, -1, -1, 0);
  // Issuer and subject must match for a self-signed certificate. The name is copied here, so its
  // entry has to be added first.
  X509_set_issuer_name(certificate, name);

  const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> address(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
  X509_add_ext(certificate, address.get(), -1);
  // The signature covers every field set above, so it has to come last.
  if (X509_sign(certificate, Key(), EVP_sha256()) == 0) throw std::runtime_error("can't make a certificate");
}

std::string LoopbackCertificate::Pem() const {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(memory.get(), Certificate());
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &text);
  // The text lies in the BIO's own buffer with no terminator, so it is copied by length before the
  // BIO is freed.
  return {text, static_cast<std::size_t>(length)};
}

}  // namespace bk
