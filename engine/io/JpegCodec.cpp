/*
 * Reads and writes JPEG pictures through libjpeg, turning its fatal errors into return values by
 * way of setjmp and longjmp. Reading goes through Decompressor::Start, which parses and vets the
 * header; Decode then checks the size, allocates and reads row by row into RGBA. Library calls
 * that may fail run inside Guarded, while the objects they fill live outside it. Decoding treats a
 * mere warning as failure too.
 */
#include "engine/io/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace Engine {

namespace {

// ---- errors: kept, never printed

struct JpegErrors {
  // Must stay the first member: the handlers get a pointer to this manager and cast it back to the
  // whole JpegErrors.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return; its default ends the process. The jump target
// is valid only while Guarded is still running, so the message is stored first and then control
// leaves.
[[noreturn]] void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Level -1 is a warning (corrupt data); higher levels are traces. Warnings are counted by libjpeg itself.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) ++info->err->num_warnings;
}

void InstallErrors(JpegErrors& errors, jpeg_common_struct& info) {
  // jpeg_std_error fills the whole table with defaults, so our handlers have to be set after it.
  // All this precedes jpeg_create_*, which can already report an error.
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnError;
  errors.manager.emit_message = OnMessage;
  errors.message[0] = '\0';
}

// ---- the guard
// Runs `step` where a libjpeg error lands back here as false. `step` and everything it calls of ours must
// create no object with a destructor: the jump would skip it.
template <class Step>
bool Guarded(JpegErrors& errors, Step&& step) {
  // setjmp returns 0 when first called and 1 when a handler jumps back, so step runs once at most.
  if (setjmp(errors.jump) != 0) return false;
  step();
  return true;
}

// Stops a progressive picture whose scans never end.
void CountScans(j_common_ptr info) {
  // libjpeg calls this as its progress monitor while decoding, inside Guarded, so the jump has a
  // live target. A picture with exactly kMaxScans scans still passes.
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > JpegCodec::kMaxScans) {
    std::snprintf(reinterpret_cast<JpegErrors*>(info->err)->message, JMSG_LENGTH_MAX, "more than %d scans",
                  JpegCodec::kMaxScans);
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
  }
}

// Not copyable, because info points at errors and progress within the same object.
struct Decompressor {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  bool created = false;

  Decompressor() = default;
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  ~Decompressor() {
    if (created) jpeg_destroy_decompress(&info);
  }

  // Through jpeg_read_header, refusing what no RGB picture can come of; false (with the reason) when refused.
  bool Start(std::span<const uint8_t> encoded, std::string* refusal) {
    InstallErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
    const bool read = Guarded(errors, [&] {
      jpeg_create_decompress(&info);
      // Set only once creation has succeeded, so the destructor leaves a struct alone that was
      // never created.
      created = true;
      progress.progress_monitor = CountScans;
      // Has to follow jpeg_create_decompress, which clears the struct apart from a few fields such
      // as err.
      info.progress = &progress;
      // The source keeps a pointer and copies nothing, so encoded must stay alive until decoding
      // ends.
      jpeg_mem_src(&info, encoded.data(), static_cast<unsigned long>(encoded.size()));
      jpeg_read_header(&info, TRUE);
    });
    if (!read || errors.manager.num_warnings > 0) {
      if (refusal) *refusal = Why("damaged JPEG header");
      return false;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
      if (refusal) *refusal = "CMYK JPEG pictures are not shown";
      return false;
    }
    return true;
  }

  // Prefers libjpeg's own message, then the warning count. The bare text remains when Decode gave
  // up without either.
  std::string Why(const char* what) const {
    if (errors.message[0]) return std::string(what) + ": " + errors.message;
    if (errors.manager.num_warnings > 0) return std::string(what) + ": corrupt data";
    return what;
  }
};

}  // namespace

bool JpegCodec::HasSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

std::optional<Texture2D::Header> JpegCodec::ReadHeader(std::span<const uint8_t> encoded, std::string* refusal) {
  Decompressor jpeg;
  if (!jpeg.Start(encoded, refusal)) return std::nullopt;
  return Texture2D::Header{Texture2D::Format::Jpeg, static_cast<int>(jpeg.info.image_width),
                           static_cast<int>(jpeg.info.image_height)};
}

std::optional<Texture2D> JpegCodec::Decode(std::span<const uint8_t> encoded, std::string* refusal) {
  Decompressor jpeg;
  if (!jpeg.Start(encoded, refusal)) return std::nullopt;
  // Comes before the allocation below, since the dimensions are whatever the header claims.
  if (!Texture2D::CheckSize(jpeg.info.image_width, jpeg.info.image_height, refusal)) return std::nullopt;
  // jpeg_read_header picks a default output format, so this must come after it and before
  // jpeg_start_decompress.
  jpeg.info.out_color_space = JCS_EXT_RGBA;
  // Allocated outside the guard, as a jump would skip the vector's destructor. A 100 by 50 picture
  // takes 20,000 bytes, with a stride of 400.
  std::vector<uint8_t> pixels(static_cast<size_t>(jpeg.info.image_width) * jpeg.info.image_height * 4);
  const size_t stride = static_cast<size_t>(jpeg.info.image_width) * 4;
  bool whole = false;
  const bool read = Guarded(jpeg.errors, [&] {
    jpeg_start_decompress(&jpeg.info);
    // The rows below are written at a fixed stride, so output of another shape would not fit the
    // buffer.
    if (jpeg.info.output_components != 4 || jpeg.info.output_width != jpeg.info.image_width ||
        jpeg.info.output_height != jpeg.info.image_height)
      return;
    while (jpeg.info.output_scanline < jpeg.info.output_height) {
      JSAMPROW row = pixels.data() + stride * jpeg.info.output_scanline;
      if (jpeg_read_scanlines(&jpeg.info, &row, 1) != 1) return;
    }
    jpeg_finish_decompress(&jpeg.info);
    // Tells a full run from the early returns above, for which Guarded also reports true.
    whole = true;
  });
  // libjpeg fills in for missing data and only warns, so a truncated file would otherwise pass as
  // a partly made-up picture.
  if (!read || !whole || jpeg.errors.manager.num_warnings > 0) {
    if (refusal) *refusal = jpeg.Why("damaged JPEG data");
    return std::nullopt;
  }
  return Texture2D::FromRgba(static_cast<int>(jpeg.info.image_width), static_cast<int>(jpeg.info.image_height),
                             std::move(pixels));
}

// Gives empty Bytes both for an empty picture and when libjpeg fails. JPEG has no alpha, so the
// fourth byte of each pixel is dropped.
Bytes JpegCodec::Encode(const Texture2D& picture, int quality) {
  if (picture.empty()) return {};
  jpeg_compress_struct info{};
  JpegErrors errors{};
  InstallErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  bool created = false;
  const size_t stride = static_cast<size_t>(picture.width()) * 4;
  const bool written = Guarded(errors, [&] {
    jpeg_create_compress(&info);
    created = true;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality must
    // follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      // libjpeg only reads the row; its interface predates const.
      JSAMPROW row = const_cast<uint8_t*>(picture.pixels().data()) + stride * info.next_scanline;
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
  });
  Bytes out;
  // The final size is known only after jpeg_finish_compress, so nothing is copied from an
  // unfinished run.
  if (written && buffer) out.assign(buffer, buffer + size);
  if (created) jpeg_destroy_compress(&info);
  std::free(buffer);  // jpeg_mem_dest's buffer is the caller's, from malloc
  return out;
}

}  // namespace Engine
