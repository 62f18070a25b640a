#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace bk {

/// A fresh self-signed certificate for 127.0.0.1 and no other name. Its key never leaves memory.
class LoopbackCertificate {
 public:
  LoopbackCertificate();

  X509* Certificate() const { return _certificate.get(); }
  EVP_PKEY* Key() const { return _key.get(); }
  /// The public half, for a client to trust.
  std::string Pem() const;

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
  std::unique_ptr<X509, decltype(&X509_free)> _certificate;
};

}  // namespace bk
