# Read by CTest after the discovered tests of the sanitizer build.

# This test asks for a matrix far beyond memory on purpose and expects the failed allocation
# to be reported; AddressSanitizer must answer it with a null pointer instead of stopping.
set_tests_properties(QROILFaultTest.FailedAllocationOfALargeMaskRaisesAndKeepsTheOldMatrix
  PROPERTIES ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::allocator_may_return_null=1")
