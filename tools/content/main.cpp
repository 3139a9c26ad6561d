// contentreport ASSETS OUT [CODE...]: writes the content report of the assets folder (and the
// code folders whose literals name assets) to OUT; exits 1 when it lists a problem.
#include <fstream>
#include <iostream>

#include "tools/content/Content.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: contentreport ASSETS OUT [CODE...]\n";
    return 2;
  }
  content::Sources sources{argv[1], {}, content::gameFont(argv[1]), {"sandbox"}};
  for (int i = 3; i < argc; ++i) sources.code.emplace_back(argv[i]);
  const content::Report report = content::scan(sources);
  std::ofstream out(argv[2]);
  report.write(out);
  if (!out) {
    std::cerr << "contentreport: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << argv[2] << ": " << report.problems.size() << " problems\n";
  return report.problems.empty() ? 0 : 1;
}
