// The image stream object: its memory block, the stream over it, and who frees what.
#include "uikit/ImageStream.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/win32/Memory.h"

namespace {

using uikit::ImageStream;
using uikit::StreamKind;

// A five-byte block; the tests expect a size of 5 and these exact bytes back.
const bytes::ByteBlock kFive("\x01\x02\x03\x04\x05");

// The destructor frees the memory block (last test), so both copying and copy assignment are ruled
// out at compile time.
static_assert(!std::is_copy_constructible_v<ImageStream>);
static_assert(!std::is_copy_assignable_v<ImageStream>);

TEST(ImageStream, NewObjectHoldsNothing) {
  // A new object holds no block and no stream, and it reports size 0.
  ImageStream stream;
  EXPECT_EQ(stream.memory(), nullptr);
  EXPECT_EQ(stream.GetStream(), nullptr);
  EXPECT_EQ(stream.GetSize(), 0u);
  EXPECT_TRUE(stream.ReadBytes().empty());
}

TEST(ImageStream, CopyFormHoldsTheBytesAndStreamsThem) {
  ImageStream stream;
  // Create hands the caller a stream reference, which the test releases itself.
  com::IStream* s = stream.Create(kFive, StreamKind::CopyOfBytes);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(stream.GetStream(), s);
  EXPECT_EQ(stream.GetSize(), 5u);
  EXPECT_EQ(stream.ReadBytes(), kFive);

  // The buffer is bigger than the data, so Read stops at the end of the block and reports 5.
  std::uint8_t read[8] = {0};
  // The count is preset to a value other than 5, so a Read that never writes it fails the check.
  win32::ULONG count = 0xdeadbeef;
  EXPECT_EQ(s->Read(read, sizeof(read), &count), com::S_OK);
  EXPECT_EQ(count, 5u);
  EXPECT_EQ(bytes::ByteBlock(read, 5), kFive);

  // Releasing the stream leaves the block to the object: it was made without delete-on-release.
  win32::HGLOBAL memory = stream.memory();
  s->Release();
  EXPECT_EQ(win32::GlobalSize(memory), 5u);
  EXPECT_EQ(stream.ReadBytes(), kFive);
}

// Even an empty copy allocates a block (non-null memory) of size 0; the stream is released only if
// one was made.
TEST(ImageStream, CopyFormOfAnEmptyBlockHoldsAnEmptyBlock) {
  ImageStream stream;
  com::IStream* s = stream.Create(bytes::ByteBlockView(), StreamKind::CopyOfBytes);
  EXPECT_NE(stream.memory(), nullptr);
  EXPECT_EQ(stream.GetSize(), 0u);
  EXPECT_TRUE(stream.ReadBytes().empty());
  if (s != nullptr) s->Release();
}

TEST(ImageStream, GrowableFormStartsEmptyAndGrowsWithWrites) {
  ImageStream stream;
  // In the growable form the given bytes are ignored, so the block starts at size 0.
  com::IStream* s = stream.Create(kFive, StreamKind::Growable);  // the bytes are not copied
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(stream.GetSize(), 0u);
  win32::ULONG written = 0;
  EXPECT_EQ(s->Write("abc", 3, &written), com::S_OK);
  EXPECT_EQ(written, 3u);
  // Only a lower bound is checked, because the block may grow beyond the three bytes written.
  ASSERT_GE(stream.GetSize(), 3u);
  EXPECT_EQ(bytes::ByteBlock(stream.ReadBytes().data(), 3), bytes::ByteBlock("abc"));
  // The block is the object's: releasing the stream leaves it, and the object frees it once.
  s->Release();
  EXPECT_EQ(bytes::ByteBlock(stream.ReadBytes().data(), 3), bytes::ByteBlock("abc"));
  stream.Release();
  EXPECT_EQ(stream.memory(), nullptr);
}

// A second Create frees the first block and keeps only the new one.
TEST(ImageStream, CreateTwiceHoldsOnlyTheSecondBlock) {
  ImageStream stream;
  com::IStream* first = stream.Create(kFive, StreamKind::CopyOfBytes);
  win32::HGLOBAL firstMemory = stream.memory();
  com::IStream* second = stream.Create(bytes::ByteBlock("xy"), StreamKind::CopyOfBytes);
  EXPECT_NE(stream.memory(), firstMemory);
  EXPECT_EQ(win32::GlobalSize(firstMemory), 0u) << "the first block is freed";
  // GlobalFree returns its argument when it fails, which shows the first handle was already freed.
  EXPECT_EQ(win32::GlobalFree(firstMemory), firstMemory) << "and no longer a handle";
  EXPECT_EQ(stream.GetStream(), second);
  EXPECT_EQ(stream.ReadBytes(), bytes::ByteBlock("xy"));
  // Both streams came from Create, so the test releases both.
  first->Release();
  second->Release();
}

// Release frees only the block; the stream pointer stays, and the size then reads 0.
TEST(ImageStream, ReleaseFreesTheBlockAndKeepsTheStreamPointer) {
  ImageStream stream;
  com::IStream* s = stream.Create(kFive, StreamKind::CopyOfBytes);
  win32::HGLOBAL memory = stream.memory();
  stream.Release();
  EXPECT_EQ(stream.memory(), nullptr);
  EXPECT_EQ(win32::GlobalSize(memory), 0u);
  EXPECT_EQ(stream.GetStream(), s);
  EXPECT_EQ(stream.GetSize(), 0u);
  EXPECT_TRUE(stream.ReadBytes().empty());
  // Release on an object that holds no block does nothing.
  stream.Release();
  EXPECT_EQ(stream.memory(), nullptr);
  EXPECT_EQ(stream.GetStream(), s);
  s->Release();
}

// The destructor frees the block but not the stream, which the test still has to release.
TEST(ImageStream, DestructorFreesTheBlock) {
  win32::HGLOBAL memory = nullptr;
  com::IStream* s = nullptr;
  {
    ImageStream stream;
    s = stream.Create(kFive, StreamKind::CopyOfBytes);
    memory = stream.memory();
    ASSERT_EQ(win32::GlobalSize(memory), 5u);
  }
  EXPECT_EQ(win32::GlobalSize(memory), 0u);
  s->Release();
}

}  // namespace
