#pragma once
// A list view's rows as bytes: one block holds every row's cells, each cell preceded by its
// length (a base-128 varint), and a table of offsets says where each row starts. A list view keeps
// its rows in one of these; rows built apart (a whole file's, say) are handed to it by moving,
// without a copy of any cell. A row that changes is written anew at the block's end; the block is
// compacted once more than half of it is rows no longer in the table. Cells are exact bytes; a
// row given fewer cells than the columns gets empty ones and cells past the columns are dropped;
// reads outside the rows give the empty text. Views it returns live until the rows next change.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class ListRows {
 public:
  explicit ListRows(int columns);

  int Columns() const { return static_cast<int>(columns_); }
  std::size_t Rows() const { return rows_.size(); }
  // Room for `cellBytes` bytes of cells to come, so that appending them moves nothing.
  void ReserveCellBytes(std::size_t cellBytes);
  // Adds a last row. The cells must not point into these rows (copy a cell read from them first).
  void Append(std::span<const std::string_view> cells);

  std::string_view Cell(std::size_t row, int column) const;
  // The cells of `row` in one pass, into `cells` (as many as both have; empty outside the rows).
  void CellsOf(std::size_t row, std::span<std::string_view> cells) const;
  // Every cell, row after row, in one pass over the block.
  std::vector<std::string_view> AllCells() const;

  // Edits, as a list view makes them. The cells may point into these rows.
  void SetCell(std::size_t row, int column, std::string_view text);
  void Insert(std::size_t at, std::span<const std::string_view> cells);
  void Erase(std::size_t row);
  void Clear();

  // Bytes held (the block and the row table), for measurements.
  std::size_t MemoryBytes() const;

 private:
  // The stored bytes of `row`: its cells with their lengths.
  std::string_view RowBytes(std::size_t row) const;
  // Writes a row of `cells` at the block's end and returns where it starts.
  std::size_t Store(std::span<const std::string_view> cells);
  void CompactIfWasteful();

  // Bytes written in place at the end: growing sets no byte that is not written next.
  class Block {
   public:
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    operator std::string_view() const { return {data_.get(), size_}; }
    void Reserve(std::size_t capacity);
    // `count` more bytes at the end, to be written through the result.
    char* Extend(std::size_t count);
    void Append(std::string_view bytes);
    void Release();

   private:
    std::unique_ptr<char[]> data_;
    std::size_t size_{0};
    std::size_t capacity_{0};
  };

  std::size_t columns_;
  Block block_;
  std::vector<std::size_t> rows_;  // where each row starts in block_
  std::size_t unused_{0};          // bytes of block_ that no row refers to
};

}  // namespace runtime
